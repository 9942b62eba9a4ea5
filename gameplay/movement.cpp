#include "gameplay/movement.h"

#include <cmath>

#include "gameplay/editorhooks.h"
#include "gameplay/lifecycle.h"
#include "level/levelfile.h"
#include "level/levelstructs.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "shell/playstate.h"

bool WALLSLIDE = false;

// True when edge i of room r stops the player: it has no portal, or its
// portal leads nowhere (the loader refuses such files, but the level in
// memory is the editor's and never indexed past its tables).
static bool isWall(int r, int i) {
    const Room& from = level.rooms[r];
    if (!from.edgePortal[i]) return true;
    return from.edgeRoom[i] >= ROOMCOUNT || !edgeExists(level, from.edgeRoom[i], from.edgeEdge[i]);
}

// Carries the player across edge i of room r, whose portal the step to (x, y)
// passes through. Returns false always: either the player stays (wall, mirror
// objective) or it has already been placed in the next room.
static bool crossEdge(int r, int i, float x, float y) {
    if (isWall(r, i)) return false;
    const Room& from = level.rooms[r];
    const int t = from.edgeRoom[i];
    const int e = from.edgeEdge[i];

    // The mirror objective is decided before anything changes: a mirror wins,
    // and "nomove" turns every other portal into a wall.
    if (mirrorTestBeforeCrossing(r, i)) return false;

    const bool even = from.edgeEven[i];
    const float ratio = level.roomRatios[r][i];

    PlayerPos& p = level.player;
    p.room = t;
    if (editmode) editorHooks.edgeEntered(e);

    const int fs = from.shape;
    const float ax = shapeX(fs, i), ay = shapeY(fs, i);
    const float bx = shapeX(fs, i + 1), by = shapeY(fs, i + 1);
    const float k = MidpointRatio(ax, ay, bx, by, x, y);

    const int ts = level.rooms[t].shape;
    const float gx = shapeX(ts, e), gy = shapeY(ts, e);
    const float hx = shapeX(ts, e + 1), hy = shapeY(ts, e + 1);
    const float aE = atan2f(by - ay, bx - ax);
    const float aW = atan2f(hy - gy, hx - gx);

    if (even) {
        // Glued running against each other: parameter k from A lands at k from H.
        p.angle = p.angle - (aE - aW + Pi);
        p.x = hx * (1 - k) + gx * k;
        p.y = hy * (1 - k) + gy * k;
    } else {
        // Glued the same way round, through a mirror.
        p.parity = !p.parity;
        p.angle = aW - p.angle + aE;
        p.x = gx * (1 - k) + hx * k;
        p.y = gy * (1 - k) + hy * k;
    }
    p.scale *= ratio;

    objectiveTestsAfterCrossing();
    return false;
}

static bool validRoom(int room) {
    if (room < 0 || room >= (int)level.rooms.size()) return false;
    const int shape = level.rooms[room].shape;
    return shape >= 0 && shape < 32;
}

// The edge of shape that the segment from the origin to (x, y) crosses, or -1
// when (x, y) is inside. Edges are tried last first and the first one crossed
// is the one, so a segment exactly through a vertex crosses the edge that
// starts there.
static int edgeCrossed(int shape, float x, float y) {
    // The point at the origin itself is inside: shapes are star-shaped about it.
    const float L = length(x, y);
    if (!(L > 0.0f)) return -1;
    const float ux = x / L, uy = y / L;
    for (int i = shapesize[shape] - 1; i >= 0; --i) {
        const float ax = shapeX(shape, i), ay = shapeY(shape, i);
        const float bx = shapeX(shape, i + 1), by = shapeY(shape, i + 1);
        const float sA = ux * ay - uy * ax;
        const float sB = ux * by - uy * bx;
        if ((sA < 0 && sB < 0) || (sA >= 0 && sB >= 0)) continue;
        const float aA = ux * ax + uy * ay;
        const float aB = ux * bx + uy * by;
        const float s = aB + (aA - aB) * sB / (sB - sA);
        if (s >= 0 && s <= L) return i;
    }
    return -1;
}

bool CanMove(int room, float x, float y) {
    if (!validRoom(room)) return false;
    const int i = edgeCrossed(level.rooms[room].shape, x, y);
    return i < 0 || crossEdge(room, i, x, y);
}

// The step (dx, dy) from (x, y) cut down to its part along wall i of room.
// False when nothing is left of it (met head on) or the slide would pass
// through a wall on its way, as it does into a corner.
static bool slideAlongWall(int room, int i, float x, float y, float& dx, float& dy) {
    const int shape = level.rooms[room].shape;
    const float ax = shapeX(shape, i), ay = shapeY(shape, i);
    const float wx = shapeX(shape, i + 1) - ax, wy = shapeY(shape, i + 1) - ay;
    const float w2 = wx * wx + wy * wy;
    if (!(w2 > 0.0f)) return false;
    const float along = (dx * wx + dy * wy) / w2;
    const float sx = along * wx, sy = along * wy;
    if (!(sx * sx + sy * sy > 0.0f)) return false;
    // Only the end of a step is tested against the room; the slide's whole
    // way is kept clear of the walls too, so no slide cuts past a vertex.
    for (int j = 0; j < shapesize[shape]; ++j) {
        if (!isWall(room, j)) continue;
        if (segmentsIntersect(x, y, x + sx, y + sy, shapeX(shape, j), shapeY(shape, j), shapeX(shape, j + 1),
                              shapeY(shape, j + 1)))
            return false;
    }
    dx = sx;
    dy = sy;
    return true;
}

bool CanStep(int room, float x, float y, float& dx, float& dy) {
    if (WALLSLIDE && validRoom(room)) {
        const int i = edgeCrossed(level.rooms[room].shape, x + dx, y + dy);
        if (i >= 0 && isWall(room, i) && !slideAlongWall(room, i, x, y, dx, dy)) return false;
    }
    return CanMove(room, x + dx, y + dy);
}
