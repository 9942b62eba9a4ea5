// Level files beyond plain reading and writing: the versions a file was
// written with, and the checks a loaded level must pass before the game uses it.
#pragma once

#include <string>
#include <vector>

#include "level/levelstructs.h"

// Class versions written by this build.
constexpr int LEVELSTATE_VERSION = 1;
constexpr int LEVELPARAMS_VERSION = 2;
constexpr int ROOM_VERSION = 2;
constexpr int ENTITYDATA_VERSION = 1;

// The versions met while reading one file; -1 where the record did not appear
// (a level without rooms stores no Room).
struct LevelFileVersions {
    int library = -1;
    int levelState = -1;
    int levelParams = -1;
    int room = -1;
    int entityData = -1;

    // True when every record is at the version this build writes.
    bool current() const;
};

// As readlevel, also reporting the versions found in the file.
void readlevel(const char* path, LevelState& l, LevelFileVersions& versions);

// Rooms that can be reached from the player's room through portals. Portals
// that name a missing room are not followed.
std::vector<bool> reachableRooms(const LevelState& l);

// True when room is a slot of l and edge one of its shape's edges.
bool edgeExists(const LevelState& l, int room, int edge);

// The first reason the game cannot use l, or "" when it can. Checks every
// room's shape, every entity's type, the player's room, and that every door of
// every slot (free ones too) leads to an edge that exists.
std::string levelFault(const LevelState& l);

// Turns every door that leads to a missing room or edge into a wall (only in
// the slots the player cannot reach, when asked), and says how many there
// were. Earlier editors left such doors in free slots (a slot reused with
// fewer edges, the blank level after a bigger one); nothing walks through them
// until the editor glues a free slot back in, so readlevel turns them into
// walls as it reads, and the editor as it makes them.
int dropDanglingDoors(LevelState& l, bool freeSlotsOnly = false);
