// lumenfold-level dump FILE: every stored field of a level, one record a line,
// in a stable text form meant for reading and for diffs.
#include <cstdio>

#include "level/levelfile.h"
#include "level/readwrite.h"
#include "tools/level/tool.h"

// Enough digits to give back the exact float.
static std::string num(float f) {
    char buf[32];
    // Nine significant digits, e.g. 0.1f prints as 0.100000001, so a reader can rebuild the same
    // float.
    snprintf(buf, sizeof buf, "%.9g", f);
    return buf;
}

// Wraps the text in double quotes, escapes quote and backslash with a backslash, newline as \n,
// and other control bytes and DEL as lowercase \xNN, e.g. a tab becomes \x09; bytes from 128 up
// pass through unchanged.
static std::string quoted(const std::string& s) {
    std::string out = "\"";
    // Reading bytes as unsigned char keeps values above 127 large, so they do not fall into the c
    // < 32 branch as negative numbers would.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += (char)c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 32 || c == 127) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += (char)c;
        }
    }
    return out + "\"";
}

// Prints four components of one colour; c must hold at least four floats.
static void colour(const char* name, const float c[4]) {
    printf("colour %s: %s %s %s %s\n", name, num(c[0]).c_str(), num(c[1]).c_str(),
           num(c[2]).c_str(), num(c[3]).c_str());
}

// The output order is fixed (versions, text, player, params, six colours, switches, rooms with
// their edges, entities), so two dumps line up field by field in a diff.
static void dump(const LevelState& l, const LevelFileVersions& v) {
    printf("versions: library %d, LevelState %d, LevelParams %d, Room %d, EntityData %d\n",
           v.library, v.levelState, v.levelParams, v.room, v.entityData);
    printf("text: %s\n", quoted(l.text).c_str());
    const PlayerPos& p = l.player;
    // Flag fields are cast to int so %d prints them as 0 or 1.
    printf("player: x %s y %s angle %s room %d parity %d scale %s\n", num(p.x).c_str(),
           num(p.y).c_str(), num(p.angle).c_str(), p.room, (int)p.parity, num(p.scale).c_str());
    const LevelParams& q = l.params;
    printf("params: explore %d exploreCount %d exploreOrient %d exploreScale %d visit %d "
           "goalRoom %d goalScale %d goalOrient %d mirror %d timer %d objectiveArg %d music %d\n",
           (int)q.explore, q.exploreCount, (int)q.exploreOrient, (int)q.exploreScale,
           (int)q.visit, q.goalRoom, q.goalScale, q.goalOrient, (int)q.mirror, (int)q.timer,
           q.objectiveArg, q.music);
    const ColourScheme& c = l.colours;
    colour("outline", c.outline);
    colour("unreachedOdd", c.unreachedOdd);
    colour("unreachedEven", c.unreachedEven);
    colour("visitedOdd", c.visitedOdd);
    colour("visitedEven", c.visitedEven);
    colour("background", c.background);
    printf("switches: edgeTransparency %d roomTransparency %d entityTransparency %d "
           "hideReflections %d\n",
           (int)c.edgeTransparency, (int)c.roomTransparency, (int)c.entityTransparency,
           (int)c.hideReflections);
    printf("rooms: %zu\n", l.rooms.size());
    for (size_t r = 0; r < l.rooms.size(); ++r) {
        const Room& room = l.rooms[r];
        printf("room %zu: shape %d\n", r, room.shape);
        // All MAX_EDGES slots are printed, not only the ones the shape uses, so data left in
        // unused slots also shows up.
        for (int j = 0; j < MAX_EDGES; ++j)
            printf("  edge %d: portal %d even %d room %d edge %d opaque %d\n", j,
                   (int)room.edgePortal[j], (int)room.edgeEven[j], room.edgeRoom[j],
                   room.edgeEdge[j], (int)room.edgeOpaque[j]);
    }
    // Every stored entity is listed, including those beyond the room count that check leaves out
    // of its count.
    printf("entities: %zu\n", l.entityData.entities.size());
    for (size_t i = 0; i < l.entityData.entities.size(); ++i) {
        const Entity& e = l.entityData.entities[i];
        printf("entity %zu: type %d speed %s x %s y %s x2 %s y2 %s angle %s spare %s\n", i,
               e.type, num(e.speed).c_str(), num(e.x).c_str(), num(e.y).c_str(),
               num(e.x2).c_str(), num(e.y2).c_str(), num(e.angle).c_str(), num(e.spare).c_str());
    }
}

// Returns 2 for a wrong argument count and 1 for an unreadable file; nothing reaches stdout unless
// the whole read succeeded.
static int dumpCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        fprintf(stderr, "usage: lumenfold-level dump FILE\n");
        return 2;
    }
    LevelState l;
    LevelFileVersions v;
    try {
        // Read failures arrive as LevelFileError and are reported with the exception's own
        // message.
        readlevel(args[0].c_str(), l, v);
    } catch (const LevelFileError& e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    dump(l, v);
    return 0;
}

static ToolCommandRegistrar registrar({"dump", "dump FILE", dumpCommand});
