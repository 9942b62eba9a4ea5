// The editor sits above play and works on the level being played. Play reaches
// it only through these hooks, which the editor installs (editor/editor.cpp);
// in a program without the editor they do nothing.
#pragma once

struct EditorHooks {
    // Every level start: the editor's per-level fields back to their defaults.
    // fromFile: the level was read from its file (not a trial run started again).
    void (*levelStarted)(bool fromFile);
    // A key press in play (event holds it): editor keys, page keys, text entry.
    void (*keyDown)();
    // Tab or Escape released while the editor is enabled.
    void (*keyUp)();
    // While editing, a portal crossing selects the edge walked in through.
    void (*edgeEntered)(int edge);
    // While editing: the entities stand still ('m' on the editor).
    bool (*entitiesStopped)();
    // A custom level started for play from a list (the editor opens later on
    // its file page).
    void (*customLevelPlayed)();
};
extern EditorHooks editorHooks;
