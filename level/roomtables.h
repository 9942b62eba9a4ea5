// The per-room tables of the level in play, whose length follows its number
// of room slots (ROOMCOUNT), and the rules that fill them.
#pragma once

#include <vector>

#include "level/levelstructs.h"
#include "level/readwrite.h"

// The editor's trace of the rooms reached from the player's room, one entry
// per room slot. Sized with the other per-room tables; filled by the editor.
extern std::vector<ConnectionInfo> roomTraceTable;

// Every per-room table (entities, portal counts, ratios, explored marks, room
// trace, rooms) gets n slots; ROOMCOUNT becomes n. Does nothing when n is not
// above ROOMCOUNT, unless forced. True when the tables were resized.
bool resizeRoomTables(int n, bool force);
// Every per-room table empty, ROOMCOUNT 0.
void clearsizes();

// portalCounts of every room: its edges that are portals.
void countPortals();

// Marks room as explored in explore class c on side s, as wide as the level's
// explore switches say one "room" is.
void markExplored(int room, int c, int s);
// The explored marks of a level start: all clear, then, for an explore
// objective, the start room marked in the class and side the player starts in.
void resetExplored();

// What a level needs besides its stored fields, for each way it comes about.
enum class LevelPrep {
    Start,  // read from a file or built: tables sized to its rooms, explored marks reset
    Blank,  // the blank level: tables forced to BLANK_ROOMS slots
    Edit,   // a structural edit: ratios and portal counts again
};
// The level-table part of getting the level in play ready (no drawing):
// sizes, portal counts, explored marks and portal ratios.
void prepareLevelTables(LevelPrep how);
