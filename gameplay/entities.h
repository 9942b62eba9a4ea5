// Entity behaviours, one frame at a time.
#pragma once

#include "level/levelstructs.h"

void moveEntity(Entity& entity, int room);

// Closer than this a chaser stops moving, and a laser's middle stays put.
constexpr float chaseStopDistance = 0.03f;
// How near the player a chaser must be, before its step, to act on it: its
// speed, twice that for a doctor. A laser acts within twice its speed.
float chaserReach(const Entity& e);
float laserReach(const Entity& e);

// Squared reach of the furniture that wins when the player comes near.
constexpr float furnitureReachSq = 54.75f;

// True when furniture (the end table, the second bedroom, the flower) lets a
// player at (x, y) of its room, of that scale and handedness, win the level.
bool furnitureWinsAt(const Entity& e, float x, float y, float scale, bool parity);
// True when a parity figure met by a mirrored player wins the level (its "win"
// mode) rather than only standing in the way.
bool parityFigureWinsMirrored(const Entity& e);

// What the entities' rules lead to: the player caught (the game restarts the
// level) or the level won through an entity (the game finishes it). The level
// tool's verifier installs its own, to watch the game's own rules play out.
extern void (*entityCatches)();
extern void (*entityWins)();
