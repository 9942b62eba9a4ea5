// lumenfold-level check FILE...: loads each file with the game's reader and
// prints what it holds, or why the game would refuse it.
#include <cstdio>

#include "level/levelfile.h"
#include "level/readwrite.h"
#include "level/shapes.h"
#include "level/tracks.h"
#include "tools/level/tool.h"

// Joins each enabled objective with " + ", e.g. explore with exploreCount 4 plus visit of goalRoom
// 2 gives "explore 4 rooms + visit room 2". With no objective flag set, goalRoom -1 reads "other"
// and any other goalRoom reads "text only area".
std::string objectiveSummary(const LevelParams& p) {
    std::string s;
    // The separator goes before every part but the first, which is told apart by s still being
    // empty.
    auto add = [&](const std::string& part) { s += (s.empty() ? "" : " + ") + part; };
    if (p.explore) {
        std::string e = "explore " + std::to_string(p.exploreCount) + " rooms";
        if (p.exploreOrient) e += ", orientation matters";
        if (p.exploreScale) e += ", scale matters";
        add(e);
    }
    if (p.visit) {
        std::string v = "visit room " + std::to_string(p.goalRoom);
        // -1 in goalOrient or goalScale means that part of the goal is not constrained.
        if (p.goalOrient != -1) v += ", parity " + std::to_string(p.goalOrient);
        if (p.goalScale != -1) {
            // objectiveArg picks the size comparison: 0 exact, positive at least, negative at
            // most; e.g. goalScale 3 with objectiveArg -1 reads "size at most 3".
            const char* how = p.objectiveArg == 0 ? "at" : (p.objectiveArg > 0 ? "at least" : "at most");
            v += std::string(", size ") + how + " " + std::to_string(p.goalScale);
        }
        add(v);
    }
    // The same objectiveArg field means different things per objective: 5 marks the nomove mirror
    // (any other value reads as move), and for a timer it is the frame count.
    if (p.mirror) add(p.objectiveArg == 5 ? "mirror, nomove" : "mirror, move");
    if (p.timer) add("timer, " + std::to_string(p.objectiveArg) + " frames");
    if (s.empty()) s = p.goalRoom == -1 ? "other" : "text only area";
    return s;
}

// Counts rooms, rooms that reachableRooms marks, portal edges and entities with a non-zero type.
std::string levelSummary(const LevelState& l) {
    const int rooms = (int)l.rooms.size();
    std::vector<bool> reached = reachableRooms(l);
    int reachable = 0, portals = 0, entities = 0;
    for (int r = 0; r < rooms; ++r) {
        if (reached[r]) ++reachable;
        const Room& room = l.rooms[r];
        // Only the first shapesize[shape] edges are counted, so portal flags in edge slots the
        // shape does not use are ignored.
        for (int j = 0; j < shapesize[room.shape]; ++j)
            if (room.edgePortal[j]) ++portals;
    }
    // Entities beyond the room slots are cut off when the level starts.
    for (int i = 0; i < rooms && i < (int)l.entityData.entities.size(); ++i)
        if (l.entityData.entities[i].type != 0) ++entities;
    return std::to_string(rooms) + " rooms (" + std::to_string(reachable) + " reachable), " +
           std::to_string(portals) + " portal edges, " + std::to_string(entities) +
           " entities, objective: " + objectiveSummary(l.params);
}

// Keeps going after a failing file so every file is reported; returns 2 for no arguments, 1 if any
// file failed to load or names an unshipped music track, else 0.
static int check(const std::vector<std::string>& args) {
    if (args.empty()) {
        fprintf(stderr, "usage: lumenfold-level check FILE...\n");
        return 2;
    }
    int status = 0;
    for (const std::string& path : args) {
        LevelState l;
        try {
            readlevel(path.c_str(), l);
            printf("%s: %s\n", path.c_str(), levelSummary(l).c_str());
            // The game plays such a level without music: worth a warning
            // before it ships.
            if (!isShippedTrack(l.params.music)) {
                // Flushing stdout first keeps the summary line ahead of the warning when both
                // streams go to the same place.
                fflush(stdout);
                fprintf(stderr, "%s: music track %d is not one of the shipped tracks (0 to %d)\n",
                        path.c_str(), l.params.music, TRACK_COUNT - 1);
                status = 1;
            }
        } catch (const LevelFileError& e) {
            fflush(stdout);
            fprintf(stderr, "%s\n", e.what());
            status = 1;
        }
    }
    return status;
}

static ToolCommandRegistrar registrar({"check", "check FILE...", check});
