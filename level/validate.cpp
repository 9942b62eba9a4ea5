/*
 * Checks a loaded level against the shape table and its own room count. levelFault returns the
 * first fault found as one line, or an empty string. reachableRooms finds the rooms the player can
 * walk to from the start room, and dropDanglingDoors uses it to clear portals whose target edge
 * fails edgeExists.
 */
#include <string>
#include <vector>

#include "level/levelfile.h"
#include "level/shapes.h"

// False when any record was read through an older version branch; a room version of -1 also counts
// as current.
bool LevelFileVersions::current() const {
    return levelState == LEVELSTATE_VERSION && levelParams == LEVELPARAMS_VERSION &&
           (room == -1 || room == ROOM_VERSION) && entityData == ENTITYDATA_VERSION;
}

static bool validShape(int s) { return s >= 0 && s < 32; }

bool edgeExists(const LevelState& l, int room, int edge) {
    if (room < 0 || room >= (int)l.rooms.size()) return false;
    int s = l.rooms[room].shape;
    return validShape(s) && edge >= 0 && edge < shapesize[s];
}

// Depth-first search over portals from the player's start room, using a stack. A room with a bad
// shape is marked reached, but its doors are not followed. A start room out of range leaves every
// entry false. Only the target room is checked, not the target edge.
std::vector<bool> reachableRooms(const LevelState& l) {
    const int n = (int)l.rooms.size();
    std::vector<bool> reached(n, false);
    int start = l.player.room;
    if (start < 0 || start >= n) return reached;
    std::vector<int> todo{start};
    reached[start] = true;
    while (!todo.empty()) {
        const Room& room = l.rooms[todo.back()];
        todo.pop_back();
        if (!validShape(room.shape)) continue;
        for (int j = 0; j < shapesize[room.shape]; ++j) {
            if (!room.edgePortal[j]) continue;
            int t = room.edgeRoom[j];
            if (t < 0 || t >= n || reached[t]) continue;
            reached[t] = true;
            todo.push_back(t);
        }
    }
    return reached;
}

std::string levelFault(const LevelState& l) {
    const int n = (int)l.rooms.size();
    const std::string rooms = " (the level has " + std::to_string(n) + " rooms)";
    // Shapes are checked first, so the door loop below can index shapesize with any room's shape,
    // including a door's target room.
    for (int r = 0; r < n; ++r) {
        int s = l.rooms[r].shape;
        if (!validShape(s))
            return "room " + std::to_string(r) + " has shape " + std::to_string(s) +
                   " (shapes are 0 to 31)";
    }
    for (size_t i = 0; i < l.entityData.entities.size(); ++i) {
        int t = l.entityData.entities[i].type;
        if (t < 0 || t > 15)
            return "entity " + std::to_string(i) + " has type " + std::to_string(t) +
                   " (types are 0 to 15)";
    }
    if (l.player.room < 0 || l.player.room >= n)
        return "the player starts in room " + std::to_string(l.player.room) + rooms;

    // Every door of every slot, reachable or not, must lead to an edge that
    // exists: an editor glue or a later walk may bring any slot back into play.
    for (int r = 0; r < n; ++r) {
        const Room& room = l.rooms[r];
        for (int j = 0; j < shapesize[room.shape]; ++j) {
            if (!room.edgePortal[j]) continue;
            const std::string edge = "room " + std::to_string(r) + " edge " + std::to_string(j);
            int t = room.edgeRoom[j], e = room.edgeEdge[j];
            if (t < 0 || t >= n) return edge + " leads to room " + std::to_string(t) + rooms;
            int edges = shapesize[l.rooms[t].shape];
            if (e < 0 || e >= edges)
                return edge + " leads to edge " + std::to_string(e) + " of room " +
                       std::to_string(t) + ", which has " + std::to_string(edges) + " edges";
        }
    }
    return "";
}

// Clears the portal flag on each door whose target edge does not exist and returns how many were
// cleared. With freeSlotsOnly, rooms the player can reach keep their doors. If the start room is
// out of range, nothing counts as reached and every room is treated as free.
int dropDanglingDoors(LevelState& l, bool freeSlotsOnly) {
    std::vector<bool> reached;
    if (freeSlotsOnly) reached = reachableRooms(l);
    int dropped = 0;
    for (size_t r = 0; r < l.rooms.size(); ++r) {
        Room& room = l.rooms[r];
        if (!validShape(room.shape) || (freeSlotsOnly && reached[r])) continue;
        for (int j = 0; j < shapesize[room.shape]; ++j) {
            if (!room.edgePortal[j]) continue;
            if (edgeExists(l, room.edgeRoom[j], room.edgeEdge[j])) continue;
            room.edgePortal[j] = false;
            ++dropped;
        }
    }
    return dropped;
}
