// Getting a level read from a file ready to be drawn, the way a level start does.
#pragma once

// Sizes the per-room tables to the rooms read (call clearsizes before reading),
// counts portals, clears the explored marks and marks the start room as the
// explore objective does, builds the portal ratios and the outlines, and sets
// the clear colour to the level's background. Needs a GL context.
void prepareLevelForDrawing();

// The start room's explored marks, as a level start sets them for "explore".
void markStartRoomExplored();
