// The state of the title screens and the editor's chapter screens, kept for
// the whole run so that leaving a level returns to the screen it was started
// from. Written by those screens' keys and drawing (progress/title,
// editor/chapterscreens), by the editor when it hands over to its chapter
// screens, and by SDL_main at start-up.
#pragma once

#include <string>

// Title sub-states (tso), meaningful while gamestate is GS_TITLE.
enum TitleScreen {
    TS_MENU = 0,             // main menu
    TS_CHAPTERS = 1,         // shipped chapter list
    TS_LEVELS = 2,           // shipped level list
    TS_CUSTOMCHAPTERS = 3,   // custom chapter list
    TS_CUSTOMLEVELS = 4,     // custom level list
    TS_EDITCHAPTERS = 5,     // editor: custom chapters and the new-chapter row
    TS_EDITNAME = 6,         // editor: typing a new chapter's name
    TS_EDITLEVELS = 7,       // editor: a chapter's levels and the gaps between them
    TS_EDITFIRSTNAME = 9,    // editor: typing the first custom chapter's name
};
extern int tso;

extern int curtitleselection1;  // main menu item
// Chapter row: an index into the shipped or custom chapter list (-1: the
// editor's new-chapter row). Also the save table's row of the shipped chapter
// being played (finishlevel).
extern int curtitleselection2;
extern int curtitleselection3;  // level row
extern int curtitleselection2old;  // the rows to go back to when "save as" is left
extern int curtitleselection3old;
extern bool beforeselection3;  // the level cursor is on the gap before level 0
extern bool afterselection3;   // ... on the gap after level curtitleselection3
extern bool saveasmode;        // the editor's "save as" is choosing where to save
extern bool resetlistbounds;   // the list windows start again at the top
extern bool ignorenextspaceup; // the release of the key that came from the editor
extern std::string enteringname;  // the chapter name being typed
extern float titletick;           // fade-in of the active title

// For one frame of the title loop, which clears them at its start: the loop
// ends (a level was started, the game quits), a chapter was opened from the
// editor's chapter list, a chapter name was committed.
extern bool titleLeave;
extern bool titleEnteredChapter;
extern bool titleCreatedChapter;
