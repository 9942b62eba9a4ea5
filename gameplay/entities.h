// Entity behaviours, one frame at a time.
#pragma once

#include "level/levelstructs.h"

void moveEntity(Entity& entity, int room);

// Squared reach of the furniture that wins when the player comes near.
constexpr float furnitureReachSq = 54.75f;

// What the entities' rules lead to: the player caught (the game restarts the
// level) or the level won through an entity (the game finishes it). The level
// tool's verifier installs its own, to watch the game's own rules play out.
extern void (*entityCatches)();
extern void (*entityWins)();
