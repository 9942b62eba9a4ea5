// The words of the head-up display: the level's goal with its live count or
// time left, the figure or furniture that ends it, the size and side it asks
// for, and the player's own. Sizes are told as the world's size beside the
// player against its size at the start ("world 3x larger than at start"), so
// the goal and the player's line can be compared at a glance.
#pragma once

#include <string>

#include "level/levelstructs.h"

// The goal in a few words: "explore 2 of 6", "reach the goal room mirrored",
// "walk into a mirror", "survive 12 s", "touch the doctor"; "" for a page of
// text. exploreNeeded is the explore count the level started with (play counts
// it down).
std::string hudGoalText(const LevelState& l, int exploreNeeded);

// The size a visit goal asks for ("world 2x to 3x larger than at start"), or
// "" when it asks for none. startScale: the player's scale as the level began.
std::string hudGoalSizeText(const LevelParams& p, float startScale);

// The player's own handedness and the world's size round them, as far as the
// goal depends on them ("you: mirrored - world 2x larger than at start"); ""
// when it depends on neither.
std::string hudPlayerText(const LevelParams& p, const PlayerPos& player, float startScale);

// On a level a flower ends: whether the world is drawn large enough round the
// player for it to open ("you: world big enough", "you: world too small - 2x
// larger needed"); "" on other levels.
std::string hudFlowerText(const LevelState& l, const PlayerPos& player);
// What is missing when the player stands in the goal room without winning
// ("goal room - come back mirrored"), or "" when nothing is.
std::string hudWrongStateText(const LevelParams& p, const PlayerPos& player, float startScale);

// A world size against the start: "as at start", "2x larger than at start",
// "1.5x smaller than at start".
std::string worldSizeText(float ratio);

// A visit scale index as a size from 1 (smallest) to 14 (largest): the file's
// numbering is not in order of size. Indices outside the table stand for the
// largest size, as invgetscalevisit reads them.
int visitSizeRank(int index);
