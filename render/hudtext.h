// The words of the head-up display: the level's goal with its live count or
// time left, and the player's own size and handedness. Only characters the
// stroke font draws (lower case, digits, "-", ":") and spaces.
#pragma once

#include <string>

#include "level/levelstructs.h"

// The goal in a few words: "explore 2 of 6", "visit the goal room - mirrored",
// "walk into a mirror", "survive 12 s"; "" for a page of text. exploreNeeded is
// the explore count the level started with (play counts it down).
std::string hudGoalText(const LevelParams& p, int exploreNeeded);

// The player's own handedness and the size the world is drawn at round them,
// as far as the goal depends on them ("you: mirrored - world size 6"); "" when
// it depends on neither.
std::string hudPlayerText(const LevelParams& p, const PlayerPos& player);

// A visit scale index as a size from 1 (smallest) to 14 (largest): the file's
// numbering is not in order of size. Indices outside the table stand for the
// largest size, as invgetscalevisit reads them.
int visitSizeRank(int index);
