#include "editor/editor.h"

// TODO(editor): pages.
void EditorState::overlay() {}
void EditorState::drawFileMenu() {}
void EditorState::drawColourChart() {}
void EditorState::drawLevelObjectives() {}
void EditorState::drawEntityChooser() {}
void EditorState::drawTextChooser() {}
void EditorState::drawRoomAdder() {}
void EditorState::drawPortalMode() {}
void EditorState::drawOtherMode() {}
void EditorState::drawColourBox() {}
