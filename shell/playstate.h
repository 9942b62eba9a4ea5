// The shell's shared state: the game's flow and the level in play, plain
// globals read by every screen.
#pragma once

#include <string>

#include <SDL/SDL.h>

// ---- The flow, for the whole run ----
// The main loop (shell) dispatches on gamestate. Whatever changes the flow (a
// level start or end, a screen's key, a quit request) writes gamestate and sets
// wantquit to end the current inner loop at the end of the frame; the loop head
// clears wantquit. event is the key or quit event being handled, written only by
// the inner loops' event polling.
enum {
    GS_INTRO = 0,
    GS_TITLE = 1,
    GS_INTERLUDE = 2,
    GS_PLAY = 3,
    GS_QUIT = 4,
    GS_CHAPTEROVER = 5
};
extern int gamestate;
extern bool wantquit;
extern SDL_Event event;

// ---- The level in play, for as long as it is played ----
// Which level initlevel reads: written by whoever chooses a level (the title's
// level lists, the editor's chapter screens and its 1 and 2 keys, through
// openLevel) and by finishlevel moving on.
extern std::string curchapter;
extern bool customchapter;
extern int curlevel;
extern int episodecount;  // levels in curchapter
// editorenabled: the level was opened from the editor (written with the level
// choice). editmode: the editor overlay is on; follows editorenabled at every
// level start, toggled by the editor's Tab and Escape.
extern bool editmode;
extern bool editorenabled;

// ---- The play keys beyond the arrows and Escape (the quickkeys setting) ----
// QUICKKEYS is written once by start-up. paused: play stands still (the P
// key); cleared by every level start.
extern bool QUICKKEYS;
extern bool paused;
// The editorsafety setting, written once by start-up: the editor asks before a
// key drops unsaved edits, and u and y undo and redo edits.
extern bool EDITORSAFETY;
