// The recursive portal renderer, checked by reading pixels back at places
// computed from the room geometry.
//
// Shape 0 is the diamond (0,1) (1,0) (0,-1) (-1,0). Edge 0 of one diamond glued
// to edge 2 of another puts the second one's centre at (1,1): through an even
// portal a point (u,v) of it lands at (u+1, v+1), through an odd one (mirror in
// the edge) at (v+1, u+1).
#include <cmath>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "level/levelstructs.h"
#include "render/entitydraw.h"
#include "render/renderer.h"
#include "shell/playstate.h"
#include "render/view.h"
#include "support/renderlevels.h"

namespace {

const RGB DOCTOR{0.3f, 0.3f, 1};

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        if (!openTestWindow()) GTEST_SKIP() << "no display";
        editmode = false;
    }
    void TearDown() override { editmode = false; }
};

// Two diamonds, room 0 edge 0 glued to room 1 edge 2.
void twoRooms(bool even) {
    beginFixtureLevel({0, 0});
    glue(0, 0, 1, 2, even);
}

// A row of diamonds, each glued by its edge 0 to the next one's edge 2: room k
// has its centre at (k, k).
void chain(int rooms, bool opaqueFirst = false, bool opaqueSecond = false) {
    beginFixtureLevel(std::vector<int>(rooms, 0));
    for (int r = 0; r + 1 < rooms; ++r)
        glue(r, 0, r + 1, 2, true, (r == 0 && opaqueFirst) || (r == 1 && opaqueSecond));
}

TEST_F(Render, OwnRoomFillWallsAndBackground) {
    beginFixtureLevel({0});
    finishFixtureLevel();
    levelshow();
    EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, -0.3f), FIX_UNREACHED_ODD));
    EXPECT_TRUE(near(pixelAtRoomPoint(0.8f, 0.8f), FIX_BACKGROUND));
    // the wall of edge 0 passes through (0.5, 0.5)
    EXPECT_TRUE(colourNear(0.25f, 0.25f, FIX_OUTLINE));
    // the heading mark runs up from the player, 0.1 / scale long
    EXPECT_TRUE(colourNear(0, 0.05f, RGB{0, 1, 0}));
}

struct FillCase {
    bool parity;
    float scale;
    int visitedClass, visitedSide;  // -1: nothing explored
    RGB expected;
};

TEST_F(Render, OwnRoomColourFollowsSideAndScaleClass) {
    const FillCase cases[] = {
        {true, 0.5f, -1, 0, FIX_UNREACHED_ODD},
        {false, 0.5f, -1, 0, FIX_UNREACHED_EVEN},
        {true, 0.5f, 3, 0, FIX_VISITED_ODD},
        {false, 0.5f, 3, 1, FIX_VISITED_EVEN},
        {true, 0.5f, 3, 1, FIX_UNREACHED_ODD},   // explored only from the other side
        {true, 0.4f, 3, 0, FIX_VISITED_ODD},     // 0.4 is already class 3
        {true, 0.39f, 3, 0, FIX_UNREACHED_ODD},  // class 2
        {true, 0.39f, 2, 0, FIX_VISITED_ODD},
    };
    for (const FillCase& c : cases) {
        beginFixtureLevel({0});
        level.player.parity = c.parity;
        level.player.scale = c.scale;
        if (c.visitedClass >= 0) level.visited[0][c.visitedClass][c.visitedSide] = true;
        finishFixtureLevel();
        levelshow();
        EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, -0.3f), c.expected))
            << "parity " << c.parity << " scale " << c.scale << " class " << c.visitedClass;
    }
}

struct NeighbourCase {
    bool even;
    RGB fill;                  // side false shows the Odd colours, side true the Even ones
    float doctorX, doctorY;    // where the doctor at (0.4, 0) of room 1 shows
    float plainX, plainY;      // where it would show through the other gluing
};

TEST_F(Render, NeighbourThroughEvenAndOddPortals) {
    const NeighbourCase cases[] = {
        {true, FIX_UNREACHED_ODD, 1.4f, 1.0f, 1.0f, 1.4f},
        {false, FIX_UNREACHED_EVEN, 1.0f, 1.4f, 1.4f, 1.0f},
    };
    for (const NeighbourCase& c : cases) {
        twoRooms(c.even);
        Entity& doc = level.entityData.entities[1];
        doc.type = 1;
        doc.x = 0.4f;
        finishFixtureLevel();
        levelshow();
        EXPECT_TRUE(near(pixelAtRoomPoint(0.8f, 1.0f), c.fill)) << "even " << c.even;
        EXPECT_TRUE(near(pixelAtRoomPoint(c.doctorX, c.doctorY), DOCTOR)) << "even " << c.even;
        EXPECT_TRUE(near(pixelAtRoomPoint(c.plainX, c.plainY), c.fill)) << "even " << c.even;
        // the room itself still shows in front
        EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, -0.3f), FIX_UNREACHED_ODD));
    }
}

TEST_F(Render, NeighbourColourUsesItsDrawnScaleAndSide) {
    // room 1 is seen at the player's scale 0.5 (class 3), side false through an even portal
    twoRooms(true);
    level.visited[1][3][0] = true;
    finishFixtureLevel();
    levelshow();
    EXPECT_TRUE(near(pixelAtRoomPoint(1.0f, 1.0f), FIX_VISITED_ODD));
    EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, -0.3f), FIX_UNREACHED_ODD));
}

struct OpaqueCase {
    bool opaqueFirst, opaqueSecond;
    bool secondDrawn, thirdDrawn;
};

TEST_F(Render, OpaquePortalsAreLookedThroughOnlyFromThePlayersRoom) {
    const OpaqueCase cases[] = {
        {false, false, true, true},
        {true, false, true, true},   // the player's own room sees through it
        {false, true, true, false},  // a neighbour's opaque portal is not opened
    };
    for (const OpaqueCase& c : cases) {
        chain(3, c.opaqueFirst, c.opaqueSecond);
        level.player.scale = 0.3f;
        finishFixtureLevel();
        levelshow();
        EXPECT_EQ(near(pixelAtRoomPoint(1, 1), FIX_UNREACHED_ODD), c.secondDrawn);
        EXPECT_EQ(near(pixelAtRoomPoint(2, 2), FIX_UNREACHED_ODD), c.thirdDrawn);
        EXPECT_EQ(near(pixelAtRoomPoint(2, 2), FIX_BACKGROUND), !c.thirdDrawn);
    }
}

TEST_F(Render, MaxRealDepthLimitsPortalSteps) {
    for (int depth = 1; depth <= 3; ++depth) {
        chain(4);
        level.player.scale = 0.2f;
        finishFixtureLevel();
        MAXREALDEPTH = (float)depth;
        levelshow();
        for (int k = 1; k <= 3; ++k) {
            RGB expected = k <= depth ? FIX_UNREACHED_ODD : FIX_BACKGROUND;
            EXPECT_TRUE(near(pixelAtRoomPoint((float)k, (float)k), expected)) << "depth " << depth << " room " << k;
        }
        EXPECT_EQ(roomsDrawnLastFrame, 1 + depth);
    }
}

TEST_F(Render, BudgetStopsTheChain) {
    // 3 rooms: the first neighbour gets the whole budget (one portal) and opens
    // its onward portal only while that budget is at least 1.
    const struct { float maxdepth; bool thirdDrawn; } cases[] = {{1, true}, {0.9f, false}};
    for (const auto& c : cases) {
        chain(3);
        level.player.scale = 0.3f;
        finishFixtureLevel();
        MAXDEPTH = c.maxdepth;
        levelshow();
        EXPECT_EQ(near(pixelAtRoomPoint(2, 2), FIX_UNREACHED_ODD), c.thirdDrawn) << c.maxdepth;
    }
}

// Shape 14 is the trapezoid (-1,1) (1,1) (3,-1) (-3,-1). Its top edge (length 2)
// glued to its bottom edge (length 6) shows the room again above itself at a
// third of the size: a point q of the copy lands at q/3 + (0, 4/3), and of the
// second copy at q/9 + (0, 16/9).
TEST_F(Render, RoomGluedToItselfRepeatsAtTheEdgeRatio) {
    beginFixtureLevel({14});
    glue(0, 0, 0, 2, true);
    level.player.scale = 0.4f;
    finishFixtureLevel();
    levelshow();
    EXPECT_NEAR(level.roomRatios[0][0], 1.0f / 3, 1e-6);
    // the middle line of the room spans x -2..2; of the copies -2/3..2/3 and -2/9..2/9
    const struct { float x, y; bool inside; } probes[] = {
        {1.9f, 0, true},           {2.1f, 0, false},
        {0.6f, 4.0f / 3, true},    {0.75f, 4.0f / 3, false},
        {0.18f, 16.0f / 9, true},  {0.27f, 16.0f / 9, false},
    };
    for (const auto& p : probes) {
        RGB expected = p.inside ? FIX_UNREACHED_ODD : FIX_BACKGROUND;
        EXPECT_TRUE(near(pixelAtRoomPoint(p.x, p.y), expected)) << p.x << ", " << p.y;
    }
}

TEST_F(Render, HeadingMarkCopiesFadeAndHideReflectionsRemovesThem) {
    // The first copy above holds a heading mark from (0, 4/3), 0.1 / 0.4 / 3 long,
    // drawn with the copy's depth alpha: budget 500 / 2 portals = 250 of 500.
    const float a = sqrtf(0.9f * 0.5f);
    const RGB mark{FIX_UNREACHED_ODD.r * (1 - a), a + FIX_UNREACHED_ODD.g * (1 - a),
                   FIX_UNREACHED_ODD.b * (1 - a)};
    for (bool hide : {false, true}) {
        beginFixtureLevel({14});
        glue(0, 0, 0, 2, true);
        level.player.x = 0.1f;  // keep the mark off a pixel boundary
        level.player.scale = 0.4f;
        level.colours.hideReflections = hide;
        finishFixtureLevel();
        levelshow();
        float nx, ny;
        viewToNdc(0.1f / 3, 4.0f / 3 + 0.04f, nx, ny);
        EXPECT_EQ(colourNear(nx, ny, mark, 2), !hide) << "hide " << hide;
        // the player's own mark is always there
        viewToNdc(0.1f, 0.1f, nx, ny);
        EXPECT_TRUE(colourNear(nx, ny, RGB{0, 1, 0}, 1));
    }
}

TEST_F(Render, MirroredPlayerSeesLeftAndRightExchanged) {
    const struct { bool parity; float doctorNdcX; RGB fill; } cases[] = {
        {true, 0.25f, FIX_UNREACHED_ODD},
        {false, -0.25f, FIX_UNREACHED_EVEN},
    };
    for (const auto& c : cases) {
        beginFixtureLevel({0});
        level.entityData.entities[0].type = 1;
        level.entityData.entities[0].x = 0.5f;
        level.player.parity = c.parity;
        finishFixtureLevel();
        levelshow();
        int px, py;
        ndcToPixel(c.doctorNdcX, 0, px, py);
        EXPECT_TRUE(near(readPixel(px, py), DOCTOR)) << "parity " << c.parity;
        ndcToPixel(-c.doctorNdcX, 0, px, py);
        EXPECT_TRUE(near(readPixel(px, py), c.fill)) << "parity " << c.parity;
    }
}

TEST_F(Render, DepthAlphaFadesRoomsAndIsWrittenIntoTheColours) {
    chain(3);
    level.player.scale = 0.3f;
    level.colours.roomTransparency = true;
    finishFixtureLevel();
    levelshow();
    // room 1: budget 500 of 500 at depth 0; room 2: (500 - 1) / (2 - 0.99) at depth 1 of 30
    const float a1 = sqrtf(0.9f * 1.0f);
    const float a2 = sqrtf(0.9f * std::fmin(499 / 1.01f / 500, 29.0f / 30));
    const RGB& f = FIX_UNREACHED_ODD;
    EXPECT_TRUE(near(pixelAtRoomPoint(1, 1), RGB{f.r * a1, f.g * a1, f.b * a1}));
    EXPECT_TRUE(near(pixelAtRoomPoint(2, 2), RGB{f.r * a2, f.g * a2, f.b * a2}));
    // room 1 is drawn last, after the deeper room 2
    EXPECT_NEAR(level.colours.unreachedOdd[3], a1, 1e-6);
    EXPECT_EQ(level.colours.outline[3], 1.0f);  // edge transparency is off
    // the player's own room stays opaque
    EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, -0.3f), f));
}

TEST_F(Render, EditorMarksTheSelectedEdge) {
    const struct { bool edit; PageView page; bool marked; } cases[] = {
        {true, RoomAdder, true}, {true, PortalMode, true}, {true, FileMenu, false}, {false, RoomAdder, false},
    };
    for (const auto& c : cases) {
        beginFixtureLevel({0});
        finishFixtureLevel();
        editmode = c.edit;
        editor.page = c.page;
        editor.currentEdge = 0;  // from (0,1) to (1,0)
        levelshow();
        RGB expected = c.marked ? RGB{0, 0.7f, 0} : FIX_UNREACHED_ODD;
        EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, 0.3f), expected)) << c.page;
        EXPECT_TRUE(near(pixelAtRoomPoint(-0.3f, 0.3f), FIX_UNREACHED_ODD));
    }
    editor.page = FileMenu;
}

TEST_F(Render, PortalsNamingMissingRoomsOrEdgesDrawNothingBehindThem) {
    const struct { int room, edge; } bad[] = {{7, 2}, {-1, 2}, {1, 9}, {1, -3}};
    for (const auto& b : bad) {
        twoRooms(true);
        level.rooms[0].edgeRoom[0] = b.room;
        level.rooms[0].edgeEdge[0] = b.edge;
        level.rooms[1].edgePortal[2] = false;
        finishFixtureLevel();
        levelshow();
        EXPECT_TRUE(near(pixelAtRoomPoint(0.3f, -0.3f), FIX_UNREACHED_ODD));
        EXPECT_TRUE(near(pixelAtRoomPoint(1, 1), FIX_BACKGROUND)) << b.room << " " << b.edge;
    }
    // a player standing in a missing room sees only the background
    beginFixtureLevel({0});
    finishFixtureLevel();
    level.player.room = 5;
    levelshow();
    EXPECT_TRUE(near(pixelAtRoomPoint(0, 0), FIX_BACKGROUND));
}

TEST_F(Render, LeavesTheMatrixStackAsItFoundIt) {
    chain(4);
    finishFixtureLevel();
    GLint before = 0, after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
    levelshow();
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(before, after);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
