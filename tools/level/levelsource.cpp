// The level description language. A source is a Lua 5.1 chunk that calls:
//
//   first(shape)                              shape of room 0, the room building starts from
//   room(from, edge, shape, newEdge [, how])  attaches a new room (editor "add room"); returns its number
//   glue(a, edgeA, b, edgeB [, how])          glues two free edges (editor "add portal")
//   mirror(r, edge)                           an odd edge glued to itself
//   entity(r, {type = "mover", speed = .., x = .., y = .., x2 = .., y2 = .., angle = ..})
//   start{room = r, x = .., y = .., angle = .., scale = .., mirrored = false}
//   explore{count = n, orient = false, scale = false}
//   visit{room = r, handed = "normal" | "mirrored", size = index, test = "at" | "larger" | "smaller"}
//   mirrorgoal{nomove = false}
//   timer{seconds = s}
//   othergoal()
//   textonly()
//
// Helpers every chapter shares live in levels/common.lua and a chapter's
// shared settings in chapter.lua beside its levels; both run first. A source
// sets the globals text (a list of lines of at most 16 characters),
// music (track number) and colours (a table of RGB triples and switches).
// "how" is a string of words: "odd" and/or "opaque"; portals are even and
// see-through otherwise.
#include "tools/level/levelsource.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "editor/editor.h"
#include "render/levelprep.h"
#include "level/entitytypes.h"
#include "level/readwrite.h"
#include "level/shapes.h"
#include "level/tracks.h"

namespace {

// Rooms created by the current compile. Room 0 exists from the start, and compileLevelSource
// resets this count.
int roomsMade = 1;  // rooms 0 .. roomsMade-1 exist
// Set by the first objective call. readGlobals fails without it.
bool objectiveSet = false;

// Accepts only rooms already made. luaL_error does not return: it unwinds to the lua_pcall in
// runFile, which reports the message.
int checkRoom(lua_State* L, int arg) {
    int r = luaL_checkint(L, arg);
    if (r < 0 || r >= roomsMade) luaL_error(L, "room %d does not exist", r);
    return r;
}

// room is used only in the message. l_room passes -1 for the room not yet made.
int checkEdge(lua_State* L, int arg, int room, int shape) {
    int e = luaL_checkint(L, arg);
    int n = shapesize[shape];
    if (e < 0 || e >= n) luaL_error(L, "edge %d: the shape of room %d has edges 0 to %d", e, room, n - 1);
    return e;
}

int checkShape(lua_State* L, int arg) {
    int s = luaL_checkint(L, arg);
    if (s < 0 || s > 31) luaL_error(L, "shape %d: shapes are 0 to 31", s);
    return s;
}

// how is read as words separated by spaces or commas, for example "odd, opaque". Padding both ends
// with spaces lets find match whole words only, so "oddly" does not set odd. Unknown words are
// ignored.
void portalFlags(lua_State* L, int arg, bool& even, bool& opaque) {
    even = true;
    opaque = false;
    const char* how = luaL_optstring(L, arg, "");
    std::string words = std::string(" ") + how + " ";
    for (char& c : words)
        if (c == ',') c = ' ';
    if (words.find(" odd ") != std::string::npos) even = false;
    if (words.find(" opaque ") != std::string::npos) opaque = true;
}

// Only valid while room 0 is the only room and has no portal, including a mirror. Returns room
// number 0.
int l_first(lua_State* L) {
    bool glued = false;
    for (int j = 0; j < MAX_EDGES; ++j) glued = glued || level.rooms[0].edgePortal[j];
    if (roomsMade != 1 || glued) luaL_error(L, "first() must come before any other room or portal");
    level.rooms[0].shape = checkShape(L, 1);
    lua_pushinteger(L, 0);
    return 1;
}

int l_room(lua_State* L) {
    int from = checkRoom(L, 1);
    int edge = checkEdge(L, 2, from, level.rooms[from].shape);
    int shape = checkShape(L, 3);
    int newEdge = checkEdge(L, 4, -1, shape);
    bool even, opaque;
    portalFlags(L, 5, even, opaque);
    // Without this test, gluing an already glued edge would reach the editor.
    if (level.rooms[from].edgePortal[edge]) luaL_error(L, "edge %d of room %d is already glued", edge, from);
    editor.addRoom(Portal{from, edge}, shape, newEdge, even, opaque);
    // The editor makes the room, and its number is read back from the portal now on the edge.
    int made = level.rooms[from].edgeRoom[edge];
    // every room made so far stays connected, so the editor hands out slots in order
    if (made != roomsMade) luaL_error(L, "internal: new room got slot %d, expected %d", made, roomsMade);
    roomsMade++;
    lua_pushinteger(L, made);
    return 1;
}

int l_glue(lua_State* L) {
    int a = checkRoom(L, 1);
    int ea = checkEdge(L, 2, a, level.rooms[a].shape);
    int b = checkRoom(L, 3);
    int eb = checkEdge(L, 4, b, level.rooms[b].shape);
    bool even, opaque;
    portalFlags(L, 5, even, opaque);
    // Both edges must be free. They may belong to the same room.
    if (level.rooms[a].edgePortal[ea]) luaL_error(L, "edge %d of room %d is already glued", ea, a);
    if (level.rooms[b].edgePortal[eb]) luaL_error(L, "edge %d of room %d is already glued", eb, b);
    editor.addPortal(Portal{a, ea}, Portal{b, eb}, even, opaque);
    return 0;
}

int l_mirror(lua_State* L) {
    int r = checkRoom(L, 1);
    int e = checkEdge(L, 2, r, level.rooms[r].shape);
    if (level.rooms[r].edgePortal[e]) luaL_error(L, "edge %d of room %d is already glued", e, r);
    // A mirror is always odd and see-through, whatever the caller wants.
    editor.addPortal(Portal{r, e}, Portal{r, e}, false, false);
    return 0;
}

// A missing field gives def, and a present field that is not a number raises a Lua error. The
// value is popped, so the stack is left as it was found.
float field(lua_State* L, int t, const char* name, float def) {
    lua_getfield(L, t, name);
    float v = lua_isnil(L, -1) ? def : (float)luaL_checknumber(L, -1);
    lua_pop(L, 1);
    return v;
}

// Any non-nil value follows Lua truth, so 0 counts as true and only false is false.
bool flag(lua_State* L, int t, const char* name, bool def) {
    lua_getfield(L, t, name);
    bool v = lua_isnil(L, -1) ? def : lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return v;
}

std::string word(lua_State* L, int t, const char* name, const char* def) {
    lua_getfield(L, t, name);
    std::string v = lua_isnil(L, -1) ? def : luaL_checkstring(L, -1);
    lua_pop(L, 1);
    return v;
}


// Replaces the room's entity completely. Missing coordinates and speed are 0, and a missing type
// is "empty".
int l_entity(lua_State* L) {
    int r = checkRoom(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    std::string type = word(L, 2, "type", "empty");
    int code = entityTypeByName(type);
    if (code < 0) luaL_error(L, "unknown entity type \"%s\"", type.c_str());
    Entity& e = level.entityData.entities[r];
    e = Entity();
    e.type = code;
    e.speed = field(L, 2, "speed", 0);
    e.x = field(L, 2, "x", 0);
    e.y = field(L, 2, "y", 0);
    e.x2 = field(L, 2, "x2", 0);
    e.y2 = field(L, 2, "y2", 0);
    e.angle = field(L, 2, "angle", 0);
    // A mode other than the three named raises an error, and any x2 given in the table is
    // overwritten by the mode.
    if (code == 4) {  // parity: the mode is kept in x2 as the editor stores it
        std::string mode = word(L, 2, "mode", "vis");
        if (mode == "win") e.x2 = 2.5f;
        else if (mode == "vis") e.x2 = 7.5f;
        else if (mode == "invis") e.x2 = 12.5f;
        else luaL_error(L, "parity mode \"%s\": win, vis or invis", mode.c_str());
    }
    return 0;
}

int l_start(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    PlayerPos& p = level.player;
    // The first lookup only tests whether room is present. Without it, the start room stays as it
    // was. checkRoom then reads the value on top of the stack.
    lua_getfield(L, 1, "room");
    if (!lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_getfield(L, 1, "room");
        p.room = checkRoom(L, -1);
    }
    // Pops whichever room value is on the stack, nil or number.
    lua_pop(L, 1);
    p.x = field(L, 1, "x", 0);
    p.y = field(L, 1, "y", 0);
    p.angle = field(L, 1, "angle", 1.5707964f);
    p.scale = field(L, 1, "scale", 0.2f);
    // parity true means normal, so mirrored = true stores false.
    p.parity = !flag(L, 1, "mirrored", false);
    if (p.scale <= 0) luaL_error(L, "start scale must be positive");
    return 0;
}

// A second objective call in the same source raises an error.
void claimObjective(lua_State* L) {
    if (objectiveSet) luaL_error(L, "a level has one objective");
    objectiveSet = true;
}

int l_explore(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    claimObjective(L);
    LevelParams& q = level.params;
    q.explore = true;
    // The count is truncated to an integer.
    q.exploreCount = (int)field(L, 1, "count", 1);
    q.exploreOrient = flag(L, 1, "orient", false);
    q.exploreScale = flag(L, 1, "scale", false);
    // exploreBoth is on only when both switches are.
    q.exploreBoth = q.exploreOrient && q.exploreScale;
    return 0;
}

int l_visit(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    claimObjective(L);
    LevelParams& q = level.params;
    q.visit = true;
    lua_getfield(L, 1, "room");
    // The goal room is required, because a nil fails checkRoom.
    q.goalRoom = checkRoom(L, -1);
    lua_pop(L, 1);
    std::string handed = word(L, 1, "handed", "any");
    if (handed == "any") q.goalOrient = -1;
    else if (handed == "normal") q.goalOrient = 1;
    else if (handed == "mirrored") q.goalOrient = 0;
    else luaL_error(L, "handed \"%s\": any, normal or mirrored", handed.c_str());
    // -1 means any size. Otherwise the index must be from 0 to 13.
    q.goalScale = (int)field(L, 1, "size", -1);
    if (q.goalScale < -1 || q.goalScale > 13) luaL_error(L, "size index %d: -1 or 0 to 13", q.goalScale);
    std::string test = word(L, 1, "test", "at");
    // The test's code is read by visitWins: 0 for an exact class, 1 for larger and -1 for smaller.
    if (test == "at") q.objectiveArg = 0;
    else if (test == "larger") q.objectiveArg = 1;
    else if (test == "smaller") q.objectiveArg = -1;
    else luaL_error(L, "test \"%s\": at, larger or smaller", test.c_str());
    return 0;
}

int l_mirrorgoal(lua_State* L) {
    claimObjective(L);
    level.params.mirror = true;
    level.params.objectiveArg = 0;
    // The table is optional. objectiveArg 5 marks nomove, which reachableStates and checkLevel
    // test for.
    if (lua_istable(L, 1) && flag(L, 1, "nomove", false)) level.params.objectiveArg = 5;
    return 0;
}

int l_timer(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    claimObjective(L);
    level.params.timer = true;
    // Seconds become frames at 30 per second: the default 30 gives 900, and 0.02 truncates to 0,
    // which is rejected.
    level.params.objectiveArg = (int)(field(L, 1, "seconds", 30) * 30);
    if (level.params.objectiveArg < 1) luaL_error(L, "a timer needs a positive time");
    return 0;
}

int l_othergoal(lua_State* L) {
    claimObjective(L);
    // goalRoom -1 is what checkLevel reads as other goal.
    level.params.goalRoom = -1;
    return 0;
}

int l_textonly(lua_State* L) {
    claimObjective(L);
    // goalRoom 0 with no objective flag is what checkLevel reads as text only.
    level.params.goalRoom = 0;
    return 0;
}

// A missing colour leaves the current one. Otherwise at least three entries are needed,
// non-numbers become 0, and the fourth component is set to 1, so out must hold four floats.
bool readColour(lua_State* L, int t, const char* name, float* out, std::string& error) {
    lua_getfield(L, t, name);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        return true;
    }
    if (!lua_istable(L, -1) || lua_objlen(L, -1) < 3) {
        error = std::string("colours.") + name + " must be {r, g, b}";
        lua_pop(L, 1);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        lua_rawgeti(L, -1, i + 1);
        out[i] = (float)lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    out[3] = 1.0f;
    lua_pop(L, 1);
    return true;
}

// The prelude: lines of at most 16 characters, each padded to the full width so
// that no word is cut at the 16th column.
bool readText(lua_State* L, std::string& text, std::string& error) {
    // text may be one string or a list of lines. Any other type gives no lines and is rejected
    // below as empty.
    lua_getglobal(L, "text");
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        error = "the level has no text";
        return false;
    }
    std::vector<std::string> lines;
    if (lua_isstring(L, -1)) {
        lines.push_back(lua_tostring(L, -1));
    } else if (lua_istable(L, -1)) {
        int n = (int)lua_objlen(L, -1);
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            // An entry that is not a string becomes an empty line. Lua numbers count as strings
            // here.
            lines.push_back(lua_isstring(L, -1) ? lua_tostring(L, -1) : "");
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    text.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& s = lines[i];
        if (s.size() > 16) {
            error = "text line \"" + s + "\" is longer than 16 characters";
            return false;
        }
        if (!isDrawableText(s)) {
            error = "text line \"" + s + "\" holds a character the font cannot draw";
            return false;
        }
        text += s;
        // Every line but the last is padded to 16 characters. {"hello", "world"} gives "hello", 11
        // spaces, then "world": 21 characters.
        if (i + 1 < lines.size()) text += std::string(16 - s.size(), ' ');
    }
    if (text.empty()) {
        error = "the level has no text";
        return false;
    }
    // 176 characters is 11 full lines.
    if (text.size() > 176) {
        error = "text is longer than 176 characters (11 lines)";
        return false;
    }
    return true;
}

bool readGlobals(lua_State* L, std::string& error) {
    if (!readText(L, level.text, error)) return false;
    lua_getglobal(L, "music");
    // lua_isnumber also accepts a numeric string, which lua_tointeger then converts.
    if (!lua_isnumber(L, -1)) {
        lua_pop(L, 1);
        error = "the level names no music track";
        return false;
    }
    level.params.music = (int)lua_tointeger(L, -1);
    lua_pop(L, 1);
    if (!isShippedLevelTrack(level.params.music)) {
        error = "music track " + std::to_string(level.params.music) + ": levels play tracks " +
                std::to_string(FIRST_LEVEL_TRACK) + " to " + std::to_string(LAST_LEVEL_TRACK);
        return false;
    }
    lua_getglobal(L, "colours");
    // colours is optional. t is an absolute stack index, so field lookups keep finding the table
    // while values are pushed above it.
    if (lua_istable(L, -1)) {
        int t = lua_gettop(L);
        ColourScheme& c = level.colours;
        if (!readColour(L, t, "outline", c.outline, error) ||
            !readColour(L, t, "unreachedOdd", c.unreachedOdd, error) ||
            !readColour(L, t, "unreachedEven", c.unreachedEven, error) ||
            !readColour(L, t, "visitedOdd", c.visitedOdd, error) ||
            !readColour(L, t, "visitedEven", c.visitedEven, error) ||
            !readColour(L, t, "background", c.background, error)) {
            // Pops the colours table. readColour has already popped its own field.
            lua_pop(L, 1);
            return false;
        }
        // Each switch defaults to its current value.
        c.edgeTransparency = flag(L, t, "edgeTransparency", c.edgeTransparency);
        c.roomTransparency = flag(L, t, "roomTransparency", c.roomTransparency);
        c.entityTransparency = flag(L, t, "entityTransparency", c.entityTransparency);
        c.hideReflections = flag(L, t, "hideReflections", c.hideReflections);
    }
    // Pops the colours table, or whatever non-table value colours held.
    lua_pop(L, 1);
    // Checked only after the whole source has run, so the objective call may come anywhere in it.
    if (!objectiveSet) {
        error = "the level sets no objective";
        return false;
    }
    return true;
}

bool runFile(lua_State* L, const std::string& path, std::string& error) {
    // A load or run error leaves its message on the stack, which is copied and then popped.
    if (luaL_loadfile(L, path.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown Lua error";
        lua_pop(L, 1);
        return false;
    }
    return true;
}

// Tests only whether the file opens for reading.
bool fileExists(const std::string& path) {
    FILE* f = fopen(path.c_str(), "r");
    if (f) fclose(f);
    return f != nullptr;
}

}  // namespace

bool isDrawableText(const std::string& s) {
    for (char c : s) {
        // strchr also finds the string's terminator, so a NUL character would pass this test. The
        // c == 0 check below rejects it.
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || strchr(" ?,.;!:-'", c) != nullptr;
        if (!ok || c == 0) return false;
    }
    return true;
}

// All three files run in one Lua state, so helpers and globals defined in common.lua and
// chapter.lua carry into the source. Any error in one file stops the rest. The level is then read
// from the globals and trimmed to the rooms made.
bool compileLevelSource(const std::string& path, std::string& error, SourceFlags* flags) {
    blankLevel(level);
    // Any size unless visit sets one.
    level.params.goalScale = -1;
    roomsMade = 1;
    objectiveSet = false;
    // the editor's defaults for new portals and a clean trace
    editor.roomTrace.assign(ROOMCOUNT, ConnectionInfo());

    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_register(L, "first", l_first);
    lua_register(L, "room", l_room);
    lua_register(L, "glue", l_glue);
    lua_register(L, "mirror", l_mirror);
    lua_register(L, "entity", l_entity);
    lua_register(L, "start", l_start);
    lua_register(L, "explore", l_explore);
    lua_register(L, "visit", l_visit);
    lua_register(L, "mirrorgoal", l_mirrorgoal);
    lua_register(L, "timer", l_timer);
    lua_register(L, "othergoal", l_othergoal);
    lua_register(L, "textonly", l_textonly);

    // The folder is found by the last '/', and a bare file name uses the current folder.
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    // common.lua sits one folder above the source's folder.
    std::string common = dir + "/../common.lua";
    std::string chapter = dir + "/chapter.lua";
    bool ok = true;
    // A helper file that does not exist is skipped without error.
    if (fileExists(common)) ok = runFile(L, common, error);
    if (ok && fileExists(chapter)) ok = runFile(L, chapter, error);
    if (ok) ok = runFile(L, path, error);
    if (ok) {
        ok = readGlobals(L, error);
        // Only errors from reading globals get the path prefix, since Lua errors already name
        // their chunk.
        if (!ok) error = path + ": " + error;
    }
    if (ok && flags) {
        // intro is read only from a source that compiled, and only when flags are wanted.
        lua_getglobal(L, "intro");
        flags->intro = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
    }
    // The Lua state is closed on both paths. After a failure the level stays as far as it was
    // built.
    lua_close(L);
    if (!ok) return false;

    // Only the rooms made belong to the level; the blank level's spare slots go.
    level.rooms.resize(roomsMade);
    level.entityData.entities.resize(roomsMade);
    return true;
}
