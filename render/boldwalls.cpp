#include "render/boldwalls.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "level/shapes.h"
#include "render/view.h"

namespace {

const float PLAYER_ROOM_UNITS = 3, THINNEST_UNITS = 2, WIDEST_UNITS = 6;
// A door's end tick, as a share of how far the shape reaches from its centre.
const float TICK_SHARE = 0.1f;

struct Vec {
    float x, y;
};

Vec vertex(int k, int j) {
    const int n = shapesize[k];
    j = ((j % n) + n) % n;
    return Vec{shapeX(k, j), shapeY(k, j)};
}

Vec minus(Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y}; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

bool unit(Vec& v) {
    const float len = std::sqrt(dot(v, v));
    if (!(len > 0)) return false;
    v.x /= len;
    v.y /= len;
    return true;
}

// The tick at corner v of a door: `along` runs from v along the door, `other`
// from v along the room's other side there, `in` is the door's inward normal.
// The tick goes along `in` unless the corner is sharper than a right angle
// (then `in` would leave the room), where it follows the corner's bisector.
// Where the other side is a door too, only a straight meeting (one side of the
// room made of two doors) gets a tick: two doors meeting at a corner have no
// wall to be told from, and rooms with doors all round, the most numerous in a
// frame, stay as cheap to draw as before.
void tick(Vec v, Vec along, Vec other, bool otherIsDoor, Vec in, float length, std::vector<float>& out) {
    const bool turns = unit(other) && dot(along, other) > -0.999f;
    if (otherIsDoor && turns) return;
    Vec dir = in;
    if (turns && dot(along, other) > 0 && dot(in, other) > 0) {
        dir = Vec{along.x + other.x, along.y + other.y};
        if (!unit(dir)) dir = in;
    }
    out.insert(out.end(), {v.x, v.y, v.x + dir.x * length, v.y + dir.y * length});
}

}  // namespace

int wallPixels(float relative) {
    const float unitPx = std::min(SCREEN_WIDTH, SCREEN_HEIGHT) / 480.0f;
    if (!(relative > 0)) relative = 0;  // NaN draws at the thinnest too
    const float units = std::clamp(PLAYER_ROOM_UNITS * relative, THINNEST_UNITS, WIDEST_UNITS);
    return std::max(1, (int)std::lround(units * unitPx));
}

// The width the GL draws lines and points with, as set here. Most copies in a
// frame share a width, and every change of it costs the GL a flush, so it is
// changed only when it differs.
static int widthSet = 1;

void beginBoldWalls(float relative) {
    const int w = wallPixels(relative);
    if (w == widthSet) return;
    glLineWidth((float)w);
    glPointSize((float)w);
    widthSet = w;
}

void endBoldWalls() {
    if (widthSet == 1) return;
    glLineWidth(1);
    glPointSize(1);
    widthSet = 1;
}

float doorTickLength(int k) { return TICK_SHARE * shapeReach(k); }

void addDoorTicks(const Room& room, std::vector<float>& lines) {
    const int k = room.shape;
    const int n = shapesize[k];
    const float length = doorTickLength(k);
    for (int j = n - 1; j >= 0; --j) {
        if (!room.edgePortal[j]) continue;
        const Vec a = vertex(k, j), b = vertex(k, j + 1);
        Vec d = minus(b, a);
        if (!unit(d)) continue;
        // The table runs clockwise, so the room lies to the right of a→b.
        const Vec in{d.y, -d.x};
        tick(a, d, minus(vertex(k, j - 1), a), room.edgePortal[(j + n - 1) % n], in, length, lines);
        tick(b, Vec{-d.x, -d.y}, minus(vertex(k, j + 2), b), room.edgePortal[(j + 1) % n], in, length, lines);
    }
}

void addWallCorners(const Room& room, std::vector<float>& points) {
    const int k = room.shape;
    const int n = shapesize[k];
    for (int j = n - 1; j >= 0; --j) {
        const int before = (j + n - 1) % n;
        if (room.edgePortal[j] || room.edgePortal[before]) continue;
        const Vec v = vertex(k, j);
        points.insert(points.end(), {v.x, v.y});
    }
}
