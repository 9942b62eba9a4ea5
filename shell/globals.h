// The state every screen shares. Plain globals, owned by the shell.
#pragma once

#include <string>

#include <SDL/SDL.h>

// Holds one of the GS_ values below; its starting 0 is GS_INTRO.
extern int gamestate;
extern bool wantquit;
extern int tso;
extern int curtitleselection1;
extern int curtitleselection2;
extern int curtitleselection3;
extern int curtitleselection2old;
extern int curtitleselection3old;
extern bool beforeselection3;
extern bool afterselection3;
extern bool saveasmode;
extern bool resetlistbounds;
extern bool ignorenextspaceup;
extern std::string enteringname;
extern std::string curchapter;
extern bool customchapter;
extern bool editmode;
extern bool editorenabled;
extern int curlevel;
extern int episodecount;
// One event shared by every screen, so whatever reads it sees the last one stored.
extern SDL_Event event;
extern float titletick;

// These start at the same values as the config defaults, except MAXREALDEPTH, 30 here against 50
// there.
extern int SCREEN_WIDTH;
extern int SCREEN_HEIGHT;
extern bool FULLSCREEN;
extern float MAXDEPTH;
extern float MAXREALDEPTH;

extern float roomNormalizations[32];

// Game states
enum {
    // These are the numbers stored in gamestate; playstate.h numbers its states the same way.
    GS_INTRO = 0,
    GS_TITLE = 1,
    GS_INTERLUDE = 2,
    GS_PLAY = 3,
    GS_QUIT = 4,
    GS_CHAPTEROVER = 5
};

// Frame period in milliseconds.
constexpr int FRAME_MS = 33;
