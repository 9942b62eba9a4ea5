#include "render/renderer.h"

#include <algorithm>
#include <cmath>

#include <malloc.h>

#include <GL/gl.h>

#include "level/scales.h"
#include "level/levelstructs.h"
#include "level/entitytypes.h"
#include "render/boldwalls.h"
#include "render/copyplan.h"
#include "render/framebudget.h"
#include "render/entitydraw.h"
#include "render/hud.h"
#include "level/mathstuff.h"
#include "render/outlines.h"
#include "level/shapes.h"
#include "render/view.h"

static int noMarkedEdge() { return -1; }
int (*markedEdge)() = noMarkedEdge;

bool leaveOutHiddenCopies = true;
long roomsDrawnLastFrame = 0;
long roomsShownLastFrame = 0;
long roomsCutLastFrame = 0;

namespace {

// Mesa's software renderer allocates and frees large blocks while it plays the
// display lists of a frame. With glibc's default, that freed memory at the top
// of the heap is handed back to the kernel and taken again many times a frame,
// and faulting the fresh pages in can cost more than the drawing (some runs of
// the same frame took ten times as long). Keeping up to 64 MB of freed heap
// makes every frame take the fast path; what is drawn does not change.
[[maybe_unused]] const int keepFreedHeap = mallopt(M_TRIM_THRESHOLD, 64 << 20);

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

// The colours a copy is drawn in, written into the level's colours (their
// alpha is the copy's fade) as every copy has always written them: the last
// copy drawn leaves its fade in them.
float* copyColours(const RoomCopy& c, float& a) {
    // Fade with whichever limit is nearer. A negative share (only possible from
    // a one-sided portal) counts as fully faded instead of giving NaN.
    const float share = std::min(c.budget / MAXDEPTH, (MAXREALDEPTH - c.realDepth) / MAXREALDEPTH);
    a = sqrtf(0.9f * fmaxf(share, 0.0f));

    ColourScheme& col = level.colours;
    const float scaleHere = level.roomRatios[c.fromRoom][c.fromEdge] * c.drawnScale;
    const int k = getscaleexplore(scaleHere);
    float* fill;
    if (c.side)
        fill = level.visited[c.room][k][1] ? col.visitedEven : col.unreachedEven;
    else
        fill = level.visited[c.room][k][0] ? col.visitedOdd : col.unreachedOdd;
    fill[3] = col.roomTransparency ? a : 1;
    col.outline[3] = col.edgeTransparency ? a : 1;
    if (c.room == level.player.room && !col.hideReflections) c_player[3] = a;
    return fill;
}

// The copies of a branch that put nothing on screen still leave their fades
// in the colours, in drawing order.
void writeColours(const CopyPlan& plan, int i) {
    const RoomCopy& c = plan.copies[i];
    if (c.dropped) return;
    for (int j = c.firstChild; j < c.firstChild + c.children; ++j) writeColours(plan, j);
    float a;
    copyColours(c, a);
}

// A room's figure, drawn just after its walls: a beam as wide as those walls,
// anything else at one pixel; the walls' width is put back after it.
void figureAfterWalls(const Entity& e, float alpha, bool side) {
    if (BOLDWALLS && !isBeamType(e.type)) endBoldWalls();
    drawEntity(e, alpha, side);
    if (BOLDWALLS) endBoldWalls();
}

CopyPlan plan;

}  // namespace

// One room copy of the plan, seen through one portal, and the copies beyond
// it: deeper rooms first, so nearer copies cover them.
static void RenderRoom(int i) {
    const RoomCopy& c = plan.copies[i];
    if (!c.anyShows) {
        writeColours(plan, i);
        return;
    }
    glPushMatrix();

    const int fromShape = level.rooms[c.fromRoom].shape, shape = level.rooms[c.room].shape;
    const float p0x = shapeX(fromShape, c.fromEdge), p0y = shapeY(fromShape, c.fromEdge);
    const float p1x = shapeX(fromShape, c.fromEdge + 1), p1y = shapeY(fromShape, c.fromEdge + 1);
    const float q0x = shapeX(shape, c.edge), q0y = shapeY(shape, c.edge);
    const float q1x = shapeX(shape, c.edge + 1), q1y = shapeY(shape, c.edge + 1);
    const float aP = atan2f(p1y - p0y, p1x - p0x);
    const float aQ = atan2f(q1y - q0y, q1x - q0x);

    // Lay this room's edge onto the edge of the room in front: against it for an
    // even portal, through a mirror for an odd one.
    if (c.even) {
        glTranslatef(p0x, p0y, 0);
        glRotatef(degrees(aP - aQ + Pi), 0, 0, 1);
    } else {
        glTranslatef(p1x, p1y, 0);
        glMultMatrixf(flip_y);
        glRotatef(degrees(-aQ - aP), 0, 0, 1);
    }
    const float s = level.roomRatios[c.fromRoom][c.fromEdge];
    if (s != 1.0f) glScalef(s, s, 1);
    const float scaleHere = s * c.drawnScale;
    glTranslatef(-q1x, -q1y, 0);

    for (int j = c.firstChild; j < c.firstChild + c.children; ++j) RenderRoom(j);

    float a;
    float* fill = copyColours(c, a);
    if (!c.shows) {
        glPopMatrix();
        return;
    }
    ++roomsShownLastFrame;
    // The colours go inside the primitives: changing the GL's current colour
    // between two display lists makes Mesa set up its vertex input again,
    // which cost more than the rest of a copy together. The GL draws the same
    // vertices under the same matrix in the same colour either way.
    emitShape(shape, fill);

    ColourScheme& col = level.colours;
    // Bold walls keep the copy's proportions to the player's room.
    if (BOLDWALLS) beginBoldWalls(scaleHere / level.player.scale);
    emitWalls(wallStrokes(c.room), col.outline);

    const Entity& ent = level.entityData.entities[c.room];
    if (ent.type != 0) figureAfterWalls(ent, col.entityTransparency ? a : 1, c.side);

    if (c.room == level.player.room && !col.hideReflections) {
        if (BOLDWALLS) endBoldWalls();
        glColor4fv(c_player);
        headingMark(fill);
    }

    glPopMatrix();
}

void levelshow() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glPushMatrix();
    roomsDrawnLastFrame = roomsShownLastFrame = roomsCutLastFrame = 0;

    const PlayerPos& p = level.player;
    const int room = p.room;
    if (!drawableRoom(room)) {
        glPopMatrix();
        return;
    }
    const Room& rm = level.rooms[room];

    // Every copy the drawing limits allow is laid out first; those that can
    // put no pixel in the window are then left out of the drawing.
    planCopies(plan, SCREEN_WIDTH, SCREEN_HEIGHT, frameWorkLimit());
    if (!leaveOutHiddenCopies)
        for (RoomCopy& c : plan.copies) c.shows = true;
    markShowingBranches(plan);
    frameLaidOut(plan.work, plan.dropped > 0);
    roomsDrawnLastFrame = 1 + (long)plan.copies.size() - plan.dropped;
    roomsShownLastFrame = 1;
    roomsCutLastFrame = plan.dropped;

    // View: the player at the origin, heading up, magnified by its scale.
    keepAspect();
    glScalef(p.scale, p.scale, 1);
    if (!p.parity) glMultMatrixf(flip_x);
    glRotatef((float)(-p.angle * RAD_TO_DEG + 90.0), 0, 0, 1);
    glTranslatef(-p.x, -p.y, 0);

    for (int i = 0; i < plan.roots(); ++i)
        if (!plan.copies[i].dropped) RenderRoom(i);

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
    figureAfterWalls(level.entityData.entities[room], 1, !p.parity);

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
