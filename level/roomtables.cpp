/*
 * Keeps the level's per-room tables in step with its room-slot count and fills the tables derived
 * from the rooms: portal counts and explored marks. resizeRoomTables and clearsizes change all six
 * tables and ROOMCOUNT together. prepareLevelTables runs sizing, portal counting, the explored
 * reset and buildRoomRatios in the order each kind of level change needs.
 */
#include "level/roomtables.h"

#include <algorithm>

#include "level/scales.h"
#include "level/shapes.h"

std::vector<ConnectionInfo> roomTraceTable;

bool resizeRoomTables(int n, bool force) {
    // Tables only grow unless forced; a level with fewer rooms than ROOMCOUNT keeps the larger
    // size.
    if (n <= ROOMCOUNT && !force) return false;
    level.entityData.entities.resize(n);
    // New slots start at 0; existing counts stay until countPortals runs.
    level.portalCounts.resize(n, 0.0f);
    level.roomRatios.resize(boost::extents[n][MAX_EDGES]);
    level.visited.resize(boost::extents[n][4][2]);
    roomTraceTable.resize(n);
    level.rooms.resize(n);
    ROOMCOUNT = n;
    return true;
}

void clearsizes() {
    level.entityData.entities.clear();
    level.portalCounts.clear();
    level.roomRatios.resize(boost::extents[0][0]);
    level.visited.resize(boost::extents[0][0][0]);
    roomTraceTable.clear();
    level.rooms.clear();
    ROOMCOUNT = 0;
}

void countPortals() {
    for (int r = 0; r < ROOMCOUNT; ++r) {
        const Room& room = level.rooms[r];
        // Only the first shapesize edges of the room's shape are counted.
        int n = shapesize[room.shape], c = 0;
        for (int j = 0; j < n; ++j)
            if (room.edgePortal[j]) ++c;
        level.portalCounts[r] = (float)c;
    }
}

void markExplored(int room, int c, int s) {
    const LevelParams& p = level.params;
    // v refers into level.visited, so writes through it set the table itself.
    auto v = level.visited[room];
    if (p.exploreBoth) {
        v[c][s] = true;
    } else if (p.exploreScale) {
        v[c][0] = true;
        v[c][1] = true;
    } else if (p.exploreOrient) {
        for (int k = 0; k < 4; ++k) v[k][s] = true;
    } else {
        for (int k = 0; k < 4; ++k) {
            v[k][0] = true;
            v[k][1] = true;
        }
    }
}

void resetExplored() {
    std::fill_n(level.visited.data(), level.visited.num_elements(), false);
    LevelParams& q = level.params;
    const PlayerPos& p = level.player;
    if (!q.explore || p.room < 0 || p.room >= ROOMCOUNT) return;
    // The start room counts as explored already, without lowering the count.
    q.exploreBoth = q.exploreOrient && q.exploreScale;
    markExplored(p.room, getscaleexplore(p.scale), p.parity ? 0 : 1);
}

void prepareLevelTables(LevelPrep how) {
    switch (how) {
    case LevelPrep::Start:
        // Sizing comes first so that countPortals and resetExplored index valid slots.
        resizeRoomTables((int)level.rooms.size(), false);
        countPortals();
        resetExplored();
        buildRoomRatios();
        break;
    case LevelPrep::Blank:
        resizeRoomTables(BLANK_ROOMS, true);
        buildRoomRatios();
        countPortals();
        break;
    case LevelPrep::Edit:
        buildRoomRatios();
        countPortals();
        break;
    }
}
