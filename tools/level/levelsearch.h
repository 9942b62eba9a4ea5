// What a level lets the player reach: the states (room, handedness, size)
// that crossing portals leads to, and whether the level's objective can be met.
#pragma once

#include <string>
#include <vector>

#include "level/levelstructs.h"

// Sizes a player can still play at: beyond these a step is either far larger
// than a room or so small that crossing one takes minutes.
constexpr float kSmallestPlayableScale = 0.002f;
constexpr float kLargestPlayableScale = 20.0f;

struct ReachNode {
    int room = 0;
    bool parity = true;
    float scale = 1;
    int parent = -1;   // node this one was reached from (-1: the start)
    int viaEdge = -1;  // edge of the parent's room crossed to get here
};

struct ReachGraph {
    std::vector<ReachNode> nodes;  // nodes[0] is the start
    bool truncated = false;        // the state limit was hit
};

// Breadth first over portal crossings from the given state. Under a mirror
// objective a mirror is never crossed (walking into it ends the level) and
// under "nomove" nothing is.
ReachGraph reachableStates(const LevelState& l, const ReachNode& start, int limit = 200000);
ReachGraph reachableStates(const LevelState& l);  // from the level's start

// The crossings, as (room, edge) pairs, that lead from the start to node i.
std::vector<Portal> routeTo(const ReachGraph& g, int node);

// The portal scale factor of edge j of room r, as the game computes it.
float crossingRatio(const LevelState& l, int r, int j);
// True when (x, y) lies inside room r (the segment from its origin crosses no edge).
bool insideRoom(const LevelState& l, int r, float x, float y);

// True when entering the state wins a visit level.
bool visitWins(const LevelParams& q, int room, bool parity, float scale);
// What one explore "room" is under the level's explore switches.
long exploreUnit(const LevelParams& q, int room, bool parity, float scale);
// True when room r has a mirror (an odd edge glued to itself).
int mirrorEdge(const LevelState& l, int r);

// How the entity of the node's room wins the level for a player in that
// state ("a doctor", "the flower, grown large", ...); "" when it cannot.
std::string howEntityWins(const LevelState& l, const ReachNode& n);

// Every fault of the level that the search can find without playing it:
// structure (portals, positions, text, music) and whether its objective can
// be met. A timer level's survival is checked by playing (timersim.h).
std::vector<std::string> checkLevel(const LevelState& l, std::string* summary = nullptr);
