// The recursive portal renderer.
#pragma once

void levelshow();
void RenderRoom(int room, int fromRoom, int edge, int fromEdge, bool even, bool side,
                float budget, float realDepth, float drawnScale);
