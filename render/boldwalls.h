// Bold walls (the boldwalls setting): how wide walls are drawn, and the extra
// strokes the wall lists get so that doors read as doors.
#pragma once

#include <vector>

struct Room;

// The width in window pixels of the walls of a room copy drawn at `relative`
// times the size of the player's own room. The unit is the window's shorter
// side over 480 (1 at 640x480, 2 at 1280x960, 1.5 at 1280x720):
//   the player's room        3 units (3 px at 640x480, 6 at 1280x960, 5 at 1280x720)
//   a copy                   3 units times `relative`, so a smaller copy has
//                            thinner walls,
//   but never below          2 units, which still reads at any depth,
//   nor above                6 units (a copy drawn larger than the player's room).
// Rounded to whole pixels (at least 1), so a wall keeps one width along its length.
int wallPixels(float relative);

// GL line width and point size for the walls of one room copy, and back to the
// one pixel everything else is drawn with. The walls of the next copy may
// follow without endBoldWalls; anything else drawn with lines may not.
void beginBoldWalls(float relative);
void endBoldWalls();

// Appends to the GL_LINES of a room's walls (x, y of each end): a tick at
// each end of every door where it meets a wall or, straight on, another door;
// running into the room, a tenth of the shape's reach long (square to the
// door, or along the corner's bisector where the corner is too sharp for
// that). In the same GL_LINES as the walls they cost no extra draw call.
void addDoorTicks(const Room& room, std::vector<float>& lines);
// How long those ticks are in a room of shape k, in its coordinates.
float doorTickLength(int k);
// Appends the GL_POINTS drawn after them (x, y): a point on every corner
// between two walls, so that wide walls meet without a notch.
void addWallCorners(const Room& room, std::vector<float>& points);
