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
void tick(Vec v, Vec along, Vec other, Vec in, float length) {
    Vec dir = in;
    if (unit(other) && dot(along, other) > 0 && dot(in, other) > 0) {
        dir = Vec{along.x + other.x, along.y + other.y};
        if (!unit(dir)) dir = in;
    }
    glVertex2f(v.x, v.y);
    glVertex2f(v.x + dir.x * length, v.y + dir.y * length);
}

}  // namespace

int wallPixels(float relative) {
    const float unitPx = std::min(SCREEN_WIDTH, SCREEN_HEIGHT) / 480.0f;
    if (!(relative > 0)) relative = 0;  // NaN draws at the thinnest too
    const float units = std::clamp(PLAYER_ROOM_UNITS * relative, THINNEST_UNITS, WIDEST_UNITS);
    return std::max(1, (int)std::lround(units * unitPx));
}

void beginBoldWalls(float relative) {
    const float w = (float)wallPixels(relative);
    glLineWidth(w);
    glPointSize(w);
}

void endBoldWalls() {
    glLineWidth(1);
    glPointSize(1);
}

void emitDoorTicksAndCorners(const Room& room) {
    const int k = room.shape;
    const int n = shapesize[k];
    const float length = TICK_SHARE * shapeReach(k);
    glBegin(GL_LINES);
    for (int j = n - 1; j >= 0; --j) {
        if (!room.edgePortal[j]) continue;
        const Vec a = vertex(k, j), b = vertex(k, j + 1);
        Vec d = minus(b, a);
        if (!unit(d)) continue;
        // The table runs clockwise, so the room lies to the right of a→b.
        const Vec in{d.y, -d.x};
        tick(a, d, minus(vertex(k, j - 1), a), in, length);
        tick(b, Vec{-d.x, -d.y}, minus(vertex(k, j + 2), b), in, length);
    }
    glEnd();
    glBegin(GL_POINTS);
    for (int j = n - 1; j >= 0; --j) {
        const int before = (j + n - 1) % n;
        if (room.edgePortal[j] || room.edgePortal[before]) continue;
        const Vec v = vertex(k, j);
        glVertex2f(v.x, v.y);
    }
    glEnd();
}
