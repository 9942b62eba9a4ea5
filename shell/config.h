// settings/config.txt: a Lua chunk setting five globals.
#pragma once

#include <string>

extern int C_SCREEN_WIDTH;
extern int C_SCREEN_HEIGHT;
extern bool C_FULLSCREEN;
extern float C_MAXDEPTH;
extern float C_MAXREALDEPTH;
extern bool C_HUD;
extern bool C_QUICKKEYS;
extern bool C_EDITORSAFETY;
extern bool C_WALLSLIDE;
// Optional keys: absent, the game draws and sounds as it always has.
extern bool C_KEEPASPECT;
extern bool C_BOLDWALLS;
extern bool C_CLEARTEXT;
extern float C_MUSICVOLUME;
extern float C_SOUNDVOLUME;
extern float C_FRAMEBUDGET;

void load_config_vars();
// A player's folder that cannot be written may have no settings of its own
// yet: load_config_vars then reads path (the shipped settings) instead.
void useSettingsWhenMissing(const std::string& path);
// Reads the settings from the file at path as load_config_vars does, but says
// why a file cannot be loaded instead of ending the process: false with Lua's
// message in error, nothing changed. The level tool plays under the settings
// it is given this way.
bool readSettingsFile(const char* path, std::string& error);
int getscreenwidth();
int getscreenheight();
bool getfullscreen();
float getmaxdepth();
float getmaxrealdepth();
// hud: the head-up display in play; off when absent.
bool gethud();
// quickkeys: R, P and T in play; off when absent.
bool getquickkeys();
// editorsafety: the editor asks before dropping unsaved edits, and has undo
// (u) and redo (y); off when absent.
bool geteditorsafety();
// wallslide: a step into a wall slides along it; off when absent.
bool getwallslide();
bool getkeepaspect();
// boldwalls: walls drawn wide and door ends marked; off when absent.
bool getboldwalls();
// cleartext: a level's text drawn steady in the display's legible lettering;
// off when absent.
bool getcleartext();
// 0 to 100 when in range; NaN when the key holds something that is not a number.
float getmusicvolume();
float getsoundvolume();
// framebudget: milliseconds a frame's drawing may take before the renderer
// draws fewer room copies; 0 when absent or false (no budget), NaN when the
// key holds something else.
float getframebudget();
