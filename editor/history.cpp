/*
 * Undo and redo keep stacks of stored-field snapshots, each tagged with the id the level had when
 * the snapshot was taken. Moving a step swaps the snapshot in and restores its id, so unsaved()
 * stays correct after any mix of steps. nextId only grows, so a new edit never reuses an id.
 */
#include "editor/history.h"

#include <utility>

namespace {
LevelState storedCopy(const LevelState& l) {
    LevelState copy;
    copyStoredFields(l, copy);
    return copy;
}
}  // namespace

void EditHistory::reset() {
    undos.clear();
    redos.clear();
    currentId = savedId = ++nextId;
}

void EditHistory::recordEdit(const LevelState& before) {
    undos.push_back({storedCopy(before), currentId});
    if (undos.size() > maxSteps) undos.erase(undos.begin());
    // A new edit discards the redo branch.
    redos.clear();
    currentId = ++nextId;
}

bool EditHistory::undo(LevelState& current) {
    if (undos.empty()) return false;
    redos.push_back({storedCopy(current), currentId});
    Step s = std::move(undos.back());
    undos.pop_back();
    copyStoredFields(s.level, current);
    currentId = s.id;
    return true;
}

bool EditHistory::redo(LevelState& current) {
    if (redos.empty()) return false;
    undos.push_back({storedCopy(current), currentId});
    Step s = std::move(redos.back());
    redos.pop_back();
    copyStoredFields(s.level, current);
    currentId = s.id;
    return true;
}
