// Moving the player inside a room and across portals.
#pragma once

// The wallslide setting, written once by start-up (and by the level tool from
// the settings it plays under): a step a wall refuses keeps its part along
// that wall. Off, a refused step is refused whole.
extern bool WALLSLIDE;

bool CanMove(int room, float x, float y);

// The player's step of (dx, dy) from (x, y) in room, as the frame update takes
// it. Without WALLSLIDE exactly CanMove(room, x + dx, y + dy). With it, a step
// that would end beyond a wall is first cut down to its part along that wall,
// written back into (dx, dy), and that is what CanMove is asked; a step met
// head on, or whose slide would pass through another wall (a corner), is
// refused. True: the caller moves the player by (dx, dy).
bool CanStep(int room, float x, float y, float& dx, float& dy);
