/*
 * Default hooks: each one does nothing, and entitiesStopped reports false.
 */
#include "gameplay/editorhooks.h"

namespace {
void nothing() {}
void nothingFor(bool) {}
void nothingAt(int) {}
bool no() { return false; }
}  // namespace

EditorHooks editorHooks = {nothingFor, nothing, nothing, nothingAt, no, nothing};
