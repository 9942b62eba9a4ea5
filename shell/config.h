// settings/config.txt: a Lua chunk setting five globals.
#pragma once

extern int C_SCREEN_WIDTH;
extern int C_SCREEN_HEIGHT;
extern bool C_FULLSCREEN;
extern float C_MAXDEPTH;
extern float C_MAXREALDEPTH;

void load_config_vars();
int getscreenwidth();
int getscreenheight();
bool getfullscreen();
float getmaxdepth();
float getmaxrealdepth();
