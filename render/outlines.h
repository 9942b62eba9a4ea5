// Display lists: filled shapes, per-room walls and the entity figures.
#pragma once

#include <vector>

extern bool allocated;
extern int lastroomcountallocated;

void buildLists();
void allocOutlineLists(int n);
void buildOutlines();
// What the wall list of a room holds: x, y of the ends of its GL_LINES
// (walls, then door ticks), and of its GL_POINTS (the corners of bold walls).
struct WallStrokes {
    std::vector<float> lines, corners;
    bool empty() const { return lines.empty() && corners.empty(); }
};
// The walls of room r as buildOutlines last compiled them into its list
// (none for a slot out of range).
const WallStrokes& wallStrokes(int r);
// Shape k as one filled polygon (its list), and a room's walls (their lists),
// in the current colour; or, given a colour, with it set inside each
// primitive, where the GL takes it as the vertices' own colour instead of
// changing its current one (see the renderer).
// The shape table runs clockwise; the polygon goes through it backwards,
// counter-clockwise.
void emitShape(int k, const float* colour = nullptr);
void emitWalls(const WallStrokes& w, const float* colour = nullptr);
