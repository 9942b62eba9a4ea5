// The recursive portal renderer.
#pragma once

void levelshow();
void RenderRoom(int room, int fromRoom, int edge, int fromEdge, bool even, bool side,
                float budget, float realDepth, float drawnScale);

// The edge of the player's room drawn marked (the edge the editor has
// selected), or -1 for none. The editor installs its own; without it nothing
// is marked.
extern int (*markedEdge)();

// Room copies drawn by the last levelshow, the player's room included (for
// benchmarks and tests; nothing in the game reads it).
extern long roomsDrawnLastFrame;
