#include "gameplay/editorhooks.h"

namespace {
void nothing() {}
void nothingAt(int) {}
bool no() { return false; }
}  // namespace

EditorHooks editorHooks = {nothing, nothing, nothing, nothingAt, no, nothing};
