#include "shell/config.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

int C_SCREEN_WIDTH = 640;
int C_SCREEN_HEIGHT = 480;
bool C_FULLSCREEN = true;
float C_MAXDEPTH = 500;
float C_MAXREALDEPTH = 50;
bool C_HUD = false;
bool C_QUICKKEYS = false;
bool C_EDITORSAFETY = false;
bool C_WALLSLIDE = false;
bool C_KEEPASPECT = false;
float C_MUSICVOLUME = 100;
float C_SOUNDVOLUME = 100;

namespace {

// The file being read, for the messages about its values.
std::string settingsPath;

// A global of the chunk as a number: lua_tonumber's reading (0 for anything
// that is not a number or a numeric string), cut toward zero.
int globalInt(lua_State* L, const char* name) {
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    lua_Number n = lua_tonumber(L, -1);
    lua_pop(L, 1);
    // The cast truncates toward zero; values no int can hold are pinned to the
    // int range (NaN to 0) instead of being converted with undefined results.
    if (n != n) return 0;
    if (n >= (lua_Number)INT_MAX) return INT_MAX;
    if (n <= (lua_Number)INT_MIN) return INT_MIN;
    return (int)n;
}

bool globalBool(lua_State* L, const char* name) {
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    bool v = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return v;
}

// A switch of the additions (hud, quickkeys, keepaspect, wallslide): absent means off; a
// value that is neither true nor false is said on standard error and counts
// as off.
bool globalSwitch(lua_State* L, const char* name) {
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    bool v = false;
    if (lua_isboolean(L, -1))
        v = lua_toboolean(L, -1) != 0;
    else if (!lua_isnil(L, -1))
        fprintf(stderr, "%s: %s is neither true nor false; using false\n", settingsPath.c_str(), name);
    lua_pop(L, 1);
    return v;
}

// A volume key: absent means full volume (100); a value that is no number
// reads as NaN, so that the range check can tell it from a number.
float globalVolume(lua_State* L, const char* name) {
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    float v = 100;
    if (lua_isnumber(L, -1))
        v = (float)lua_tonumber(L, -1);
    else if (!lua_isnil(L, -1))
        v = NAN;
    lua_pop(L, 1);
    return v;
}

}  // namespace

// The settings file is a Lua chunk: whatever globals it leaves behind are the settings.
bool readSettingsFile(const char* path, std::string& error) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    if (luaL_loadfile(L, path) != 0) {
        const char* why = lua_tostring(L, -1);
        error = why ? why : "";
        lua_close(L);
        return false;
    }
    // A run-time error leaves the globals assigned before it; the rest read as 0/false.
    lua_pcall(L, 0, LUA_MULTRET, 0);
    settingsPath = path;
    C_SCREEN_WIDTH = globalInt(L, "screenwidth");
    C_SCREEN_HEIGHT = globalInt(L, "screenheight");
    C_FULLSCREEN = globalBool(L, "fullscreen");
    C_MAXDEPTH = (float)globalInt(L, "maxdepth");
    C_MAXREALDEPTH = (float)globalInt(L, "maxrealdepth");
    C_HUD = globalSwitch(L, "hud");
    C_QUICKKEYS = globalSwitch(L, "quickkeys");
    C_EDITORSAFETY = globalSwitch(L, "editorsafety");
    C_KEEPASPECT = globalSwitch(L, "keepaspect");
    C_WALLSLIDE = globalSwitch(L, "wallslide");
    C_MUSICVOLUME = globalVolume(L, "musicvolume");
    C_SOUNDVOLUME = globalVolume(L, "soundvolume");
    lua_close(L);
    return true;
}

void load_config_vars() {
    std::string error;
    if (!readSettingsFile("settings/config.txt", error)) {
        fprintf(stderr, "Couldn't load file: %s\n", error.c_str());
        exit(1);
    }
}

int getscreenwidth() { return C_SCREEN_WIDTH; }
int getscreenheight() { return C_SCREEN_HEIGHT; }
bool getfullscreen() { return C_FULLSCREEN; }
float getmaxdepth() { return C_MAXDEPTH; }
float getmaxrealdepth() { return C_MAXREALDEPTH; }
bool gethud() { return C_HUD; }
bool getquickkeys() { return C_QUICKKEYS; }
bool geteditorsafety() { return C_EDITORSAFETY; }
bool getwallslide() { return C_WALLSLIDE; }
bool getkeepaspect() { return C_KEEPASPECT; }
float getmusicvolume() { return C_MUSICVOLUME; }
float getsoundvolume() { return C_SOUNDVOLUME; }
