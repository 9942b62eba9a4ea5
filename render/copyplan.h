// The room copies of one frame, laid out before anything is drawn: which
// copies the portal recursion reaches, where each lands in the window, and
// whether it can put a pixel there. The renderer then draws only the copies
// that can, in the order the recursion draws them, so the picture is the one
// drawing every copy gives.
#pragma once

#include <cstddef>
#include <vector>

// A plane transform x' = a x + c y + e, y' = b x + d y + f (the GL's column
// order), in double: enough to place copies to well under a pixel.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};
Affine operator*(const Affine& l, const Affine& r);
Affine translation(double x, double y);
// Turns counter-clockwise by the angle in radians.
Affine rotation(double radians);
Affine scaling(double sx, double sy);

// One copy of a room drawn behind a portal: RenderRoom's arguments, the
// transform from the room's coordinates to window pixels, and its place in
// the tree of copies (its children follow one another in the plan, in the
// order they are drawn).
struct RoomCopy {
    int room, fromRoom, edge, fromEdge;
    bool even, side;
    float budget, realDepth, drawnScale;
    Affine toWindow;
    // It can put a pixel in the window; it or a copy beyond it can.
    bool shows = false, anyShows = false;
    // Left out by the frame budget (nothing beyond it is laid out either).
    bool dropped = false;
    // Window pixels its fill may cover (at most the window's).
    float area = 0;
    int firstChild = -1, children = 0;
};

struct CopyPlan {
    // Level by level: the copies next to the player's room first (in the
    // order levelshow visits its portals), then theirs.
    std::vector<RoomCopy> copies;
    // The first copy of each level of the recursion.
    std::vector<int> levelStart;
    // The drawing work of the copies kept (copyWork), and the copies the
    // recursion reached but the limit left out (with all beyond them unseen).
    double work = 0;
    long dropped = 0;
    // One past the last copy of level d.
    int levelEnd(size_t d) const { return d + 1 < levelStart.size() ? levelStart[d + 1] : (int)copies.size(); }
    int roots() const { return levelEnd(0); }
};

// What drawing a copy costs, in units of the draw calls of one copy on
// screen: a copy off screen costs only its laying out, one on screen its
// calls and the pixels it fills.
double copyWork(const RoomCopy& c);

// The loader keeps bad portals out, but the renderer still never indexes past
// its tables: a room is drawable only when every per-room table holds it, and
// an edge only when its room's shape has it.
bool drawableRoom(int r);
bool edgeOf(int r, int j);

// The player's room, as levelshow places it: room coordinates to window pixels.
Affine playerView(int windowWidth, int windowHeight);

// Lays out the copies behind every portal of the player's room as the
// recursion reaches them with the drawing limits MAXDEPTH and MAXREALDEPTH,
// into plan (emptied first), for a window of the given size. Once the work of
// the copies laid out would pass workLimit, the rest of that level of the
// recursion is dropped, the copies with the least budget first, and nothing
// deeper is laid out: the deepest copies go first.
void planCopies(CopyPlan& plan, int windowWidth, int windowHeight, double workLimit);

// Whether the copy can put a pixel in the window, from its transform: its
// fill, walls, entity and heading mark all lie in a box round its shape.
bool copyShows(const RoomCopy& c, int windowWidth, int windowHeight, float* area);

// Marks anyShows from the leaves up.
void markShowingBranches(CopyPlan& plan);
