#include "gameplay/movement.h"

#include <cmath>

#include "gameplay/editorhooks.h"
#include "gameplay/lifecycle.h"
#include "level/levelfile.h"
#include "level/levelstructs.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "shell/playstate.h"

// Carries the player across edge i of room r, whose portal the step to (x, y)
// passes through. Returns false always: either the player stays (wall, mirror
// objective) or it has already been placed in the next room.
static bool crossEdge(int r, int i, float x, float y) {
    const Room& from = level.rooms[r];
    if (!from.edgePortal[i]) return false;
    // A door that leads nowhere is a wall: the loader refuses such files, but
    // the level in memory is the editor's and never indexed past its tables.
    const int t = from.edgeRoom[i];
    const int e = from.edgeEdge[i];
    if (t >= ROOMCOUNT || !edgeExists(level, t, e)) return false;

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

bool CanMove(int room, float x, float y) {
    if (room < 0 || room >= (int)level.rooms.size()) return false;
    const int shape = level.rooms[room].shape;
    if (shape < 0 || shape >= 32) return false;
    const int n = shapesize[shape];

    // The point at the origin itself is inside: shapes are star-shaped about it.
    const float L = length(x, y);
    if (!(L > 0.0f)) return true;
    const float ux = x / L, uy = y / L;

    // The segment from the origin to (x, y) against every edge, last edge
    // first; the first edge it crosses is the one the step goes through.
    for (int i = n - 1; i >= 0; --i) {
        const float ax = shapeX(shape, i), ay = shapeY(shape, i);
        const float bx = shapeX(shape, i + 1), by = shapeY(shape, i + 1);
        const float sA = ux * ay - uy * ax;
        const float sB = ux * by - uy * bx;
        if ((sA < 0 && sB < 0) || (sA >= 0 && sB >= 0)) continue;
        const float aA = ux * ax + uy * ay;
        const float aB = ux * bx + uy * by;
        const float s = aB + (aA - aB) * sB / (sB - sA);
        if (s >= 0 && s <= L) return crossEdge(room, i, x, y);
    }
    return true;
}
