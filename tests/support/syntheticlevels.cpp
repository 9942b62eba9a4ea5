#include "support/syntheticlevels.h"

#include "level/levelstructs.h"
#include "level/readwrite.h"
#include "level/shapes.h"
#include "support/renderlevels.h"

namespace {

// Tall rectangles (shape 4, 2 x 8) glued top to bottom in a ring of 40: a
// straight corridor of even portals seen along its length.
void corridor() {
    beginFixtureLevel(std::vector<int>(40, 4));
    for (int r = 0; r < 40; ++r) glue(r, 3, (r + 1) % 40, 1, true);
    level.player.y = -3;
    level.player.scale = 0.1f;
}

// One diamond whose opposite edges are glued together: the room tiles the view.
void selfGlued() {
    beginFixtureLevel({0});
    glue(0, 0, 0, 2, true);
    glue(0, 1, 0, 3, true);
    level.player.x = 0.1f;
    level.player.scale = 0.3f;
}

// 60 triangles, each glued to the next around a ring and across to the one
// opposite: every room branches three ways.
void maze() {
    const int n = 60;
    beginFixtureLevel(std::vector<int>(n, 1));
    for (int r = 0; r < n; ++r) glue(r, 0, (r + 1) % n, 1, true);
    for (int r = 0; r < n / 2; ++r) glue(r, 2, r + n / 2, 2, r % 3 != 0);
    level.player.scale = 0.3f;
}

// A hexagon whose six edges are mirrors (odd portals glued to themselves).
void mirrors() {
    beginFixtureLevel({15});
    for (int j = 0; j < 6; ++j) glue(0, j, 0, j, false);
    level.entityData.entities[0].type = 4;
    level.entityData.entities[0].x = 0.3f;
    level.player.x = -0.2f;
    level.player.scale = 0.3f;
}

// One room of every shape: a ring through edges 0 and 1, and edge 2 glued
// across the ring, so the scales change at every portal; every entity kind.
void manyShapes() {
    std::vector<int> shapes;
    for (int k = 0; k < 32; ++k) shapes.push_back(k);
    beginFixtureLevel(shapes);
    for (int r = 0; r < 32; ++r) glue(r, 0, (r + 1) % 32, 1, r % 2 == 0);
    for (int r = 0; r < 16; ++r) glue(r, 2, r + 16, 2, true, r % 5 == 4);
    for (int r = 0; r < 32; ++r) {
        Entity& e = level.entityData.entities[r];
        e.type = 1 + r % 15;
        e.x2 = e.type == 4 ? 2.5f : 0.5f;
        e.y2 = 0.5f;
    }
    level.player.room = 15;
    level.player.scale = 0.3f;
}

}  // namespace

const std::vector<SyntheticLevel>& syntheticLevels() {
    static const std::vector<SyntheticLevel> all = {
        {"corridor", corridor}, {"selfglued", selfGlued}, {"maze", maze},
        {"mirrors", mirrors},   {"manyshapes", manyShapes},
    };
    return all;
}

void gameColours() {
    LevelState blank;
    blankLevelFields(blank);
    level.colours = blank.colours;
}

void selfGluedRoom(int shape, bool mirror) {
    beginFixtureLevel({shape});
    for (int j = 0; j < shapesize[shape]; ++j) glue(0, j, 0, j, !mirror);
    level.player.scale = 0.2f;
}
