// Which objective a level has. Level files keep it as four flags and a goal
// room; more than one flag may be set, and this is the one the editor shows
// and edits.
#pragma once

#include "level/levelstructs.h"

enum Objective { ObjExplore, ObjVisit, ObjMirror, ObjTimer, ObjText, ObjOther };

// Explore, then visit, mirror, timer; with no flag a goal room makes a page of
// text, and no goal room an objective won only through a figure.
Objective objectiveOf(const LevelParams& p);
// A page of text: no objective flag, and a goal room.
bool isTextOnlyArea(const LevelParams& p);
// The two tests of a visit goal on the player standing in the goal room: its
// handedness (when the goal asks for one) and its size (when it asks for one).
bool visitSideMet(const LevelParams& p, const PlayerPos& player);
bool visitSizeMet(const LevelParams& p, const PlayerPos& player);
