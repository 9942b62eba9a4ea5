#include "editor/editor.h"

// TODO(editor): keys.
void EditorState::input(char) {}
void editorKeyDown() {}
void editorKeyUp() {}
