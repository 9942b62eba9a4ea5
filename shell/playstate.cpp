/*
 * Defines the flow and level-in-play globals of playstate.h, all starting cleared: intro state, no
 * chapter, unpaused.
 */
#include "shell/playstate.h"

int gamestate = 0;
bool wantquit = false;
SDL_Event event;

std::string curchapter;
bool customchapter = false;
int curlevel = 0;
int episodecount = 0;
bool editmode = false;
bool editorenabled = false;

bool QUICKKEYS = false;
bool EDITORSAFETY = false;
bool paused = false;
