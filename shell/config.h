// settings/config.txt: a Lua chunk setting five globals.
#pragma once

extern int C_SCREEN_WIDTH;
extern int C_SCREEN_HEIGHT;
extern bool C_FULLSCREEN;
extern float C_MAXDEPTH;
extern float C_MAXREALDEPTH;
extern bool C_HUD;
extern bool C_QUICKKEYS;

void load_config_vars();
int getscreenwidth();
int getscreenheight();
bool getfullscreen();
float getmaxdepth();
float getmaxrealdepth();
// hud: the head-up display in play; off when absent.
bool gethud();
// quickkeys: R, P and T in play; off when absent.
bool getquickkeys();
