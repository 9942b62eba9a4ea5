/*
 * Starting values for the window and drawing limits, until start-up overwrites them.
 */
#include "render/view.h"

int SCREEN_WIDTH = 640;
int SCREEN_HEIGHT = 480;
bool FULLSCREEN = true;
float MAXDEPTH = 500;
float MAXREALDEPTH = 30;
bool HUD = false;
bool KEEPASPECT = false;
bool BOLDWALLS = false;
