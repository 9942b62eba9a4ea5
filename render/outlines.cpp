#include "render/outlines.h"

#include <vector>

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/boldwalls.h"
#include "render/entitydraw.h"
#include "level/shapes.h"
#include "render/view.h"

bool allocated = false;
int lastroomcountallocated = 80;

// The walls of every room slot as its list was last compiled from them.
static std::vector<WallStrokes> strokes;

const WallStrokes& wallStrokes(int r) {
    static const WallStrokes none;
    return r >= 0 && (size_t)r < strokes.size() ? strokes[r] : none;
}

// Walls are the non-portal edges, the rooms behind portals show through; with
// bold walls, the door ticks and the wall corners too.
static WallStrokes strokesOf(const Room& room) {
    WallStrokes w;
    const int k = room.shape;
    for (int j = shapesize[k] - 1; j >= 0; --j) {
        if (room.edgePortal[j]) continue;
        w.lines.insert(w.lines.end(), {shapeX(k, j), shapeY(k, j), shapeX(k, j + 1), shapeY(k, j + 1)});
    }
    if (BOLDWALLS) {
        addDoorTicks(room, w.lines);
        addWallCorners(room, w.corners);
    }
    return w;
}

void emitShape(int k, const float* colour) {
    glBegin(GL_POLYGON);
    if (colour) glColor4fv(colour);
    for (int j = shapesize[k] - 1; j >= 0; --j) glVertex2f(shapeX(k, j), shapeY(k, j));
    glEnd();
}

void emitWalls(const WallStrokes& w, const float* colour) {
    if (!w.lines.empty()) {
        glBegin(GL_LINES);
        if (colour) glColor4fv(colour);
        for (size_t i = 0; i + 1 < w.lines.size(); i += 2) glVertex2f(w.lines[i], w.lines[i + 1]);
        glEnd();
    }
    if (!w.corners.empty()) {
        glBegin(GL_POINTS);
        if (colour) glColor4fv(colour);
        for (size_t i = 0; i + 1 < w.corners.size(); i += 2) glVertex2f(w.corners[i], w.corners[i + 1]);
        glEnd();
    }
}

void buildLists() {
    level.shapeLists = glGenLists(32);
    for (int k = 0; k < 32; ++k) {
        glNewList(level.shapeLists + k, GL_COMPILE);
        emitShape(k);
        glEndList();
    }
}

void allocOutlineLists(int n) {
    if (allocated) {
        if (lastroomcountallocated > 0) glDeleteLists(level.outlineLists, lastroomcountallocated);
        allocated = false;
    }
    if (n < 0) n = 0;
    level.outlineLists = n > 0 ? glGenLists(n) : 0;
    lastroomcountallocated = n;
    allocated = true;
}

// Compiles one list from a model table by the loop rule of emitModel.
static unsigned int compileModel(const float* model) {
    unsigned int list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    emitModel(model);
    glEndList();
    return list;
}

static void releaseFigure(unsigned int& list) {
    if (list != 0) glDeleteLists(list, 1);
    list = 0;
}

void buildOutlines() {
    allocOutlineLists(ROOMCOUNT);
    int rooms = ROOMCOUNT < (int)level.rooms.size() ? ROOMCOUNT : (int)level.rooms.size();
    strokes.assign(ROOMCOUNT > 0 ? ROOMCOUNT : 0, WallStrokes());
    for (int r = 0; r < ROOMCOUNT; ++r) {
        if (r < rooms && level.rooms[r].shape >= 0 && level.rooms[r].shape < 32) strokes[r] = strokesOf(level.rooms[r]);
        glNewList(level.outlineLists + r, GL_COMPILE);
        emitWalls(strokes[r]);
        glEndList();
    }

    // The figures never change, but rebuilding them with the walls keeps one
    // place that makes them; release the previous ones so nothing piles up.
    releaseFigure(level.markerList);
    releaseFigure(level.bedroomList);
    releaseFigure(level.bedroom2List);
    releaseFigure(level.bathroomList);
    releaseFigure(level.tableList);
    releaseFigure(level.flowerList);

    level.markerList = glGenLists(1);
    glNewList(level.markerList, GL_COMPILE);
    glBegin(GL_QUADS);
    glVertex2f(-0.05f, 0.05f);
    glVertex2f(0.05f, 0.05f);
    glVertex2f(0.05f, -0.05f);
    glVertex2f(-0.05f, -0.05f);
    glEnd();
    glEndList();
    level.bedroomList = compileModel(m_bedroom);
    level.bedroom2List = compileModel(m_bedroom2);
    level.bathroomList = compileModel(m_bathroom);
    level.tableList = compileModel(m_table);
    level.flowerList = compileModel(m_flower);
}
