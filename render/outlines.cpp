#include "render/outlines.h"

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/boldwalls.h"
#include "render/entitydraw.h"
#include "level/shapes.h"
#include "render/view.h"

bool allocated = false;
int lastroomcountallocated = 80;

void buildLists() {
    level.shapeLists = glGenLists(32);
    for (int k = 0; k < 32; ++k) {
        glNewList(level.shapeLists + k, GL_COMPILE);
        // The table runs clockwise; emitting it backwards gives a counter-clockwise polygon.
        glBegin(GL_POLYGON);
        for (int j = shapesize[k] - 1; j >= 0; --j) glVertex2f(shapeX(k, j), shapeY(k, j));
        glEnd();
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
    for (int r = 0; r < ROOMCOUNT; ++r) {
        glNewList(level.outlineLists + r, GL_COMPILE);
        if (r < rooms) {
            const Room& room = level.rooms[r];
            int k = room.shape;
            if (k >= 0 && k < 32) {
                // Walls are the non-portal edges; the rooms behind portals show through.
                glBegin(GL_LINES);
                for (int j = shapesize[k] - 1; j >= 0; --j) {
                    if (room.edgePortal[j]) continue;
                    glVertex2f(shapeX(k, j), shapeY(k, j));
                    glVertex2f(shapeX(k, j + 1), shapeY(k, j + 1));
                }
                if (BOLDWALLS) emitDoorTicks(room);
                glEnd();
                if (BOLDWALLS) emitWallCorners(room);
            }
        }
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
