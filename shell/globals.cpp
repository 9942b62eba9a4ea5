/*
 * Defines the shared screen state declared in globals.h, each with its starting value: the intro
 * state, no chapter or level chosen, and a 640 by 480 fullscreen window with depths 500 and 30.
 */
#include "shell/globals.h"

int gamestate = 0;
bool wantquit = false;
int tso = 0;
int curtitleselection1 = 0;
int curtitleselection2 = 0;
int curtitleselection3 = 0;
int curtitleselection2old = 0;
int curtitleselection3old = 0;
bool beforeselection3 = false;
bool afterselection3 = false;
bool saveasmode = false;
bool resetlistbounds = false;
bool ignorenextspaceup = false;
std::string enteringname;
std::string curchapter;
bool customchapter = false;
bool editmode = false;
bool editorenabled = false;
int curlevel = 0;
int episodecount = 0;
SDL_Event event;
float titletick = -0.5f;

int SCREEN_WIDTH = 640;
int SCREEN_HEIGHT = 480;
bool FULLSCREEN = true;
float MAXDEPTH = 500;
float MAXREALDEPTH = 30;

// As a global, each of the 32 entries starts at 0.
float roomNormalizations[32];
