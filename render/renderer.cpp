#include "render/renderer.h"

#include <algorithm>
#include <cmath>

#include <malloc.h>

#include <GL/gl.h>

#include "level/scales.h"
#include "level/levelstructs.h"
#include "level/entitytypes.h"
#include "render/boldwalls.h"
#include "render/entitydraw.h"
#include "render/hud.h"
#include "level/mathstuff.h"
#include "render/outlines.h"
#include "level/shapes.h"
#include "render/view.h"

static int noMarkedEdge() { return -1; }
int (*markedEdge)() = noMarkedEdge;

long roomsDrawnLastFrame = 0;

namespace {

// Mesa's software renderer allocates and frees large blocks while it plays the
// display lists of a frame. With glibc's default, that freed memory at the top
// of the heap is handed back to the kernel and taken again many times a frame,
// and faulting the fresh pages in can cost more than the drawing (some runs of
// the same frame took ten times as long). Keeping up to 64 MB of freed heap
// makes every frame take the fast path; what is drawn does not change.
[[maybe_unused]] const int keepFreedHeap = mallopt(M_TRIM_THRESHOLD, 64 << 20);

// The loader keeps bad portals out, but the renderer still never indexes past
// its tables: a room is drawable only when every per-room table holds it.
bool drawableRoom(int r) {
    if (r < 0 || r >= ROOMCOUNT) return false;
    if ((size_t)r >= level.rooms.size() || (size_t)r >= level.entityData.entities.size() ||
        (size_t)r >= level.portalCounts.size() || (size_t)r >= level.roomRatios.shape()[0] ||
        (size_t)r >= level.visited.shape()[0] || r >= lastroomcountallocated)
        return false;
    int k = level.rooms[r].shape;
    return k >= 0 && k < 32;
}

bool edgeOf(int r, int j) { return j >= 0 && j < shapesize[level.rooms[r].shape]; }

float degrees(float radians) { return (float)(radians * RAD_TO_DEG); }

// With KEEPASPECT, squeezes the longer window axis so that a unit spans as
// many pixels across as down; the shorter axis keeps the -1..1 it always had.
void keepAspect() {
    if (!KEEPASPECT || SCREEN_WIDTH <= 0 || SCREEN_HEIGHT <= 0 || SCREEN_WIDTH == SCREEN_HEIGHT) return;
    if (SCREEN_WIDTH > SCREEN_HEIGHT)
        glScalef((float)SCREEN_HEIGHT / SCREEN_WIDTH, 1, 1);
    else
        glScalef(1, (float)SCREEN_WIDTH / SCREEN_HEIGHT, 1);
}

// The heading bar; with arrow, two barbs at its tip as well, so that the way
// the player faces reads even when the view is turned round.
void headingLine(bool arrow = false) {
    const PlayerPos& p = level.player;
    const float len = pl_s / p.scale;
    const float tx = p.x + cosf(p.angle) * len, ty = p.y + sinf(p.angle) * len;
    glBegin(GL_LINES);
    glVertex2f(p.x, p.y);
    glVertex2f(tx, ty);
    if (arrow) {
        const float barb = 0.35f * len;
        for (float turn : {2.618f, -2.618f}) {  // 150 degrees either way
            glVertex2f(tx, ty);
            glVertex2f(tx + cosf(p.angle + turn) * barb, ty + sinf(p.angle + turn) * barb);
        }
    }
    glEnd();
}

// The player's heading mark, in the coordinates of the room being drawn, in
// the current colour. With the head-up display on screen it is wider and edged
// in black or white, whichever stands out from the room's fill, so that no
// palette hides it.
void headingMark(const float* fill) {
    if (!hudShown()) {
        headingLine();
        return;
    }
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    const float light = 0.3f * fill[0] + 0.59f * fill[1] + 0.11f * fill[2];
    const float edge = light > 0.5f ? 0.0f : 1.0f;
    glColor4f(edge, edge, edge, colour[3]);
    glLineWidth(5);
    headingLine(true);
    glColor4fv(colour);
    glLineWidth(3);
    headingLine(true);
    glLineWidth(1);
}

}  // namespace

void levelshow() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glPushMatrix();
    roomsDrawnLastFrame = 0;

    const PlayerPos& p = level.player;
    const int room = p.room;
    if (!drawableRoom(room)) {
        glPopMatrix();
        return;
    }
    const Room& rm = level.rooms[room];
    const int n = shapesize[rm.shape];
    ++roomsDrawnLastFrame;

    // View: the player at the origin, heading up, magnified by its scale.
    keepAspect();
    glScalef(p.scale, p.scale, 1);
    if (!p.parity) glMultMatrixf(flip_x);
    glRotatef((float)(-p.angle * RAD_TO_DEG + 90.0), 0, 0, 1);
    glTranslatef(-p.x, -p.y, 0);

    // Every portal of the player's own room is looked through, opaque or not.
    for (int i = n - 1; i >= 0; --i) {
        if (!rm.edgePortal[i]) continue;
        RenderRoom(rm.edgeRoom[i], room, rm.edgeEdge[i], i, rm.edgeEven[i], p.parity != rm.edgeEven[i],
                   MAXDEPTH / level.portalCounts[room], 0, p.scale);
    }

    const int c = getscaleexplore(p.scale);
    const float* fill;
    if (p.parity)
        fill = level.visited[room][c][0] ? level.colours.visitedOdd : level.colours.unreachedOdd;
    else
        fill = level.visited[room][c][1] ? level.colours.visitedEven : level.colours.unreachedEven;
    glColor3fv(fill);
    glCallList(level.shapeLists + rm.shape);

    glColor3fv(level.colours.outline);
    if (BOLDWALLS) beginBoldWalls(1);
    glCallList(level.outlineLists + room);
    // A beam is drawn as wide as the walls round it.
    if (BOLDWALLS && !isBeamType(level.entityData.entities[room].type)) endBoldWalls();

    drawEntity(level.entityData.entities[room], 1, !p.parity);
    if (BOLDWALLS) endBoldWalls();

    c_player[3] = 1;
    glColor4fv(c_player);
    headingMark(fill);

    const int e = markedEdge();
    if (edgeOf(room, e)) {
        glColor3f(0, 0.7f, 0);
        glBegin(GL_TRIANGLES);
        glVertex2f(p.x, p.y);
        glVertex2f(shapeX(rm.shape, e), shapeY(rm.shape, e));
        glVertex2f(shapeX(rm.shape, e + 1), shapeY(rm.shape, e + 1));
        glEnd();
    }

    glPopMatrix();
    drawHud();
}

void RenderRoom(int room, int fromRoom, int edge, int fromEdge, bool even, bool side,
                float budget, float realDepth, float drawnScale) {
    if (!drawableRoom(room) || !drawableRoom(fromRoom) || !edgeOf(room, edge) ||
        !edgeOf(fromRoom, fromEdge))
        return;
    glPushMatrix();
    ++roomsDrawnLastFrame;

    const Room& rm = level.rooms[room];
    const int fromShape = level.rooms[fromRoom].shape, shape = rm.shape;
    const float p0x = shapeX(fromShape, fromEdge), p0y = shapeY(fromShape, fromEdge);
    const float p1x = shapeX(fromShape, fromEdge + 1), p1y = shapeY(fromShape, fromEdge + 1);
    const float q0x = shapeX(shape, edge), q0y = shapeY(shape, edge);
    const float q1x = shapeX(shape, edge + 1), q1y = shapeY(shape, edge + 1);
    const float aP = atan2f(p1y - p0y, p1x - p0x);
    const float aQ = atan2f(q1y - q0y, q1x - q0x);

    // Lay this room's edge onto the edge of the room in front: against it for an
    // even portal, through a mirror for an odd one.
    if (even) {
        glTranslatef(p0x, p0y, 0);
        glRotatef(degrees(aP - aQ + Pi), 0, 0, 1);
    } else {
        glTranslatef(p1x, p1y, 0);
        glMultMatrixf(flip_y);
        glRotatef(degrees(-aQ - aP), 0, 0, 1);
    }
    const float s = level.roomRatios[fromRoom][fromEdge];
    if (s != 1.0f) glScalef(s, s, 1);
    const float scaleHere = s * drawnScale;
    glTranslatef(-q1x, -q1y, 0);

    // Deeper rooms first, so nearer copies cover them.
    const int n = shapesize[shape];
    if (budget >= 1 && MAXREALDEPTH - 1 > realDepth) {
        const float childBudget = (budget - 1) / (level.portalCounts[room] - 0.99f);
        for (int i = n - 1; i >= 0; --i) {
            if (i == edge || !rm.edgePortal[i] || rm.edgeOpaque[i]) continue;
            RenderRoom(rm.edgeRoom[i], room, rm.edgeEdge[i], i, rm.edgeEven[i],
                       rm.edgeEven[i] ? side : !side, childBudget, realDepth + 1, scaleHere);
        }
    }

    // Fade with whichever limit is nearer. A negative share (only possible from
    // a one-sided portal) counts as fully faded instead of giving NaN.
    const float share = std::min(budget / MAXDEPTH, (MAXREALDEPTH - realDepth) / MAXREALDEPTH);
    const float a = sqrtf(0.9f * fmaxf(share, 0.0f));

    ColourScheme& col = level.colours;
    const int c = getscaleexplore(scaleHere);
    float* fill;
    if (side)
        fill = level.visited[room][c][1] ? col.visitedEven : col.unreachedEven;
    else
        fill = level.visited[room][c][0] ? col.visitedOdd : col.unreachedOdd;
    fill[3] = col.roomTransparency ? a : 1;
    glColor4fv(fill);
    glCallList(level.shapeLists + shape);

    col.outline[3] = col.edgeTransparency ? a : 1;
    glColor4fv(col.outline);
    // Bold walls keep the copy's proportions to the player's room.
    if (BOLDWALLS) beginBoldWalls(scaleHere / level.player.scale);
    glCallList(level.outlineLists + room);

    const Entity& ent = level.entityData.entities[room];
    if (ent.type != 0) {
        if (BOLDWALLS && !isBeamType(ent.type)) endBoldWalls();
        drawEntity(ent, col.entityTransparency ? a : 1, side);
        if (BOLDWALLS) endBoldWalls();
    }

    if (room == level.player.room && !col.hideReflections) {
        if (BOLDWALLS) endBoldWalls();
        c_player[3] = a;
        glColor4fv(c_player);
        headingMark(fill);
    }

    glPopMatrix();
}
