// Getting the level in play ready to be played and drawn after it was read,
// built or edited: the one place that derives everything from its rooms.
#pragma once

#include "render/levelprep.h"
#include "level/roomtables.h"

// The per-room tables resized as resizeRoomTables does, with the outline
// display lists following them.
void resizethings(int n, bool force);

// prepareLevelTables, then the wall outlines and entity figures. Needs a GL
// context.
void prepareLevel(LevelPrep how);

// Turns l into the editor's blank level (blankLevelFields) and prepares the
// level in play as the blank level: its tables forced to BLANK_ROOMS slots.
void blankLevel(LevelState& l);

// A level read from a file made ready to be drawn, the way a level start does
// (call clearsizes before reading), with the clear colour set to its background.
void prepareLevelForDrawing();
