#include "editor/editor.h"

EditorState editor;

// TODO(editor): structural edits.
void EditorState::setPage(PageView p) {
    if (p != page) {
        selection = 0;
        page = p;
    }
}
void EditorState::traceRoom(int) {}
void EditorState::traceRooms() {}
void EditorState::indexFreeRooms() {}
void EditorState::addRoom(Portal, int, int, bool, bool) {}
void EditorState::addPortal(Portal, Portal, bool, bool) {}
void EditorState::removePortal(Portal) {}
