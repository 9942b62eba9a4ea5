#include "shell/config.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "level/readfile.h"
#include "shell/notice.h"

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
bool C_BOLDWALLS = false;
bool C_CLEARTEXT = false;
float C_MUSICVOLUME = 100;
float C_SOUNDVOLUME = 100;
float C_FRAMEBUDGET = 0;

namespace {

const char* const CONFIG_PATH = "settings/config.txt";
std::string settingsWhenMissing;

// A settings file is a handful of assignments, a few hundred Lua steps. One
// still running after this many is stuck (while true do end) and would hold
// the start, window and quit requests included, for ever; stopping it costs a
// working file nothing. About a tenth of a second.
const long CONFIG_STEP_LIMIT = 20000000;
const int CONFIG_HOOK_EVERY = 1000;
// And the memory it may take, so that building a huge table fails in the
// chunk instead of taking the machine down.
const size_t CONFIG_MEMORY_LIMIT = (size_t)64 << 20;

struct ChunkBudget {
    long stepsLeft = CONFIG_STEP_LIMIT;
    bool exceeded = false;
    size_t memory = 0;
};
ChunkBudget budget;

void stepHook(lua_State* L, lua_Debug*) {
    if (!budget.exceeded) {
        budget.stepsLeft -= CONFIG_HOOK_EVERY;
        if (budget.stepsLeft > 0) return;
        budget.exceeded = true;
        // From now on every step fails, so that a pcall inside the chunk
        // cannot catch the stop and go round again.
        lua_sethook(L, stepHook, LUA_MASKCOUNT, 1);
    }
    luaL_error(L, "stopped after %d million steps: an endless loop?", (int)(CONFIG_STEP_LIMIT / 1000000));
}

void* boundedAlloc(void*, void* ptr, size_t osize, size_t nsize) {
    if (nsize == 0) {
        budget.memory -= osize;
        free(ptr);
        return nullptr;
    }
    if (nsize > osize && budget.memory + (nsize - osize) > CONFIG_MEMORY_LIMIT) return nullptr;
    void* p = realloc(ptr, nsize);
    if (p) budget.memory = budget.memory - osize + nsize;
    return p;
}

int onPanic(lua_State* L) {
    fprintf(stderr, "%s: %s\n", CONFIG_PATH, lua_tostring(L, -1));
    exit(1);
}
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

// A switch of the additions (hud, quickkeys, keepaspect, boldwalls, wallslide, cleartext): absent means off; a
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

// The frame budget: absent or false is none (0); a number is taken as it is
// (the range check says what it does with one out of range); anything else
// reads as NaN, for the range check to say.
float globalBudget(lua_State* L, const char* name) {
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    float v = 0;
    if (lua_isnumber(L, -1))
        v = (float)lua_tonumber(L, -1);
    else if (!lua_isnil(L, -1) && !(lua_isboolean(L, -1) && !lua_toboolean(L, -1)))
        v = NAN;
    lua_pop(L, 1);
    return v;
}

}  // namespace

void useSettingsWhenMissing(const std::string& path) { settingsWhenMissing = path; }

// The settings file is a Lua chunk: whatever globals it leaves behind are the settings.
// Reads and runs the settings file at path, bounded in steps and memory; the
// globals it leaves are the settings. False, with the reason in error and no
// setting changed, when the file cannot be read or is no Lua chunk.
bool readSettingsFile(const char* path, std::string& error) {
    budget = ChunkBudget();
    // Read whole first: only a regular file is run, so a FIFO or a device in
    // its place is refused rather than waited on.
    std::string text, why;
    if (!readRegularFile(path, text, why)) {
        error = std::string("cannot open ") + path + ": " + why;
        return false;
    }
    lua_State* L = lua_newstate(boundedAlloc, nullptr);
    if (!L) {
        error = std::string(path) + ": no memory for the Lua interpreter";
        return false;
    }
    lua_atpanic(L, onPanic);
    luaL_openlibs(L);
    if (luaL_loadbuffer(L, text.data(), text.size(), ("@" + std::string(path)).c_str()) != 0) {
        const char* msg = lua_tostring(L, -1);
        error = msg ? msg : "";
        lua_close(L);
        return false;
    }
    // A run-time error leaves the globals assigned before it, which are used;
    // the rest read as 0/false. The error names its line, and is said on
    // screen too: a game started from the menu has no terminal.
    lua_sethook(L, stepHook, LUA_MASKCOUNT, CONFIG_HOOK_EVERY);
    if (lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
        const char* err = lua_tostring(L, -1);
        postNotice(std::string(err ? err : "error") +
                   " (the settings before it are used, the rest count as absent)");
    }
    lua_sethook(L, nullptr, 0, 0);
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
    C_BOLDWALLS = globalSwitch(L, "boldwalls");
    C_WALLSLIDE = globalSwitch(L, "wallslide");
    C_CLEARTEXT = globalSwitch(L, "cleartext");
    C_MUSICVOLUME = globalVolume(L, "musicvolume");
    C_SOUNDVOLUME = globalVolume(L, "soundvolume");
    C_FRAMEBUDGET = globalBudget(L, "framebudget");
    lua_close(L);
    return true;
}

void load_config_vars() {
    // A player's folder without settings of its own reads the shipped ones.
    std::string path = CONFIG_PATH;
    struct stat st;
    if (stat(CONFIG_PATH, &st) != 0 && errno == ENOENT && !settingsWhenMissing.empty())
        path = settingsWhenMissing;
    std::string error;
    if (!readSettingsFile(path.c_str(), error)) {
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
bool getboldwalls() { return C_BOLDWALLS; }
bool getcleartext() { return C_CLEARTEXT; }
float getmusicvolume() { return C_MUSICVOLUME; }
float getsoundvolume() { return C_SOUNDVOLUME; }
float getframebudget() { return C_FRAMEBUDGET; }
