// The recursive portal renderer.
#pragma once

// Draws the frame of play: the player's room and, recursively through its
// portals, the room copies beyond (RenderRoom, one copy at a time).
void levelshow();

// Copies that can put no pixel in the window are laid out but not drawn:
// always in the game; the tests draw every copy to compare the pictures.
extern bool leaveOutHiddenCopies;

// The edge of the player's room drawn marked (the edge the editor has
// selected), or -1 for none. The editor installs its own; without it nothing
// is marked.
extern int (*markedEdge)();

// Room copies drawn by the last levelshow, the player's room included (for
// benchmarks and tests; nothing in the game reads it).
extern long roomsDrawnLastFrame;
// Of them, the copies that put something on screen and were drawn.
extern long roomsShownLastFrame;
// The copies the frame budget left out at the deepest level it drew (those
// beyond them are not counted).
extern long roomsCutLastFrame;
