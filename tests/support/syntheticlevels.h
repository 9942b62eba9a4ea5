// The renderer's characteristic levels, built in code: the benchmark's cases
// and the frames the tests compare.
#pragma once

#include <string>
#include <vector>

struct SyntheticLevel {
    const char* name;
    void (*build)();
};

// corridor, selfglued, maze, mirrors, manyshapes (each described where it is
// built). build() makes the rooms, portals and player; finish with
// finishFixtureLevel after choosing the colours.
const std::vector<SyntheticLevel>& syntheticLevels();

// The colours a new level gets in the editor, fading with depth (every
// transparency flag set), over a black background.
void gameColours();

// One room of the given shape with every edge glued to itself, through an odd
// portal (a mirror on every side) or an even one, the player at its centre at
// the start scale 0.2: every copy opens onto all its other sides, and the
// copies pile up round the player. The worst levels there are for the
// drawing limits.
void selfGluedRoom(int shape, bool mirror = true);
