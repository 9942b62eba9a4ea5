#include "shell/config.h"

int C_SCREEN_WIDTH = 640;
int C_SCREEN_HEIGHT = 480;
bool C_FULLSCREEN = true;
float C_MAXDEPTH = 500;
float C_MAXREALDEPTH = 50;

// TODO(shell): read settings/config.txt with Lua.
void load_config_vars() {}
int getscreenwidth() { return C_SCREEN_WIDTH; }
int getscreenheight() { return C_SCREEN_HEIGHT; }
bool getfullscreen() { return C_FULLSCREEN; }
float getmaxdepth() { return C_MAXDEPTH; }
float getmaxrealdepth() { return C_MAXREALDEPTH; }
