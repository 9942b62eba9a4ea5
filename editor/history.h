// The editor's undo and redo of the level in memory, and whether that level
// still matches its file. Each step holds the level as it stood before one
// edit; the player goes back with it, so an undone room is never stood in.
#pragma once

#include <vector>

#include "level/levelstructs.h"

class EditHistory {
public:
    // Steps kept; older ones are forgotten.
    static constexpr size_t maxSteps = 200;

    // A level read from its file: nothing to undo, nothing unsaved.
    void reset();
    // The level in memory has just been written to its file.
    void markSaved() { savedId = currentId; }
    // The level in memory differs from its file (an edit since the last read
    // or save that has not been undone).
    bool unsaved() const { return currentId != savedId; }
    // One edit was made; before is the level as it stood before it.
    void recordEdit(const LevelState& before);
    // Each puts the level in memory back by one step, or forward again; false
    // when there is nothing to go back or forward to.
    bool undo(LevelState& current);
    bool redo(LevelState& current);
    size_t undoSteps() const { return undos.size(); }
    size_t redoSteps() const { return redos.size(); }

private:
    struct Step {
        LevelState level;
        long id = 0;
    };
    std::vector<Step> undos, redos;
    long currentId = 0, savedId = 0, nextId = 0;
};
