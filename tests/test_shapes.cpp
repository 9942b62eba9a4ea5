// The room shape catalogue, the mirror matrices, the per-shape extents and the
// per-room tables (ratios, resizing). The resizing tests rebuild display lists,
// so they run with a real GL window.
#include <cmath>

#include <gtest/gtest.h>

#include "editor/editor.h"
#include "render/levelprep.h"
#include "level/levelstructs.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "support/glcontext.h"
#include "support/levelfixtures.h"

TEST(Shapes, EdgeCounts) {
    // Edge count per shape index; shapes 28 to 31 have 7 to 10 edges, the n = k - 21 that the
    // regular polygon test relies on.
    const int expected[32] = {4, 3, 6, 3, 4, 5, 4, 4, 3, 6, 3, 4, 5, 4, 4, 6,
                              5, 6, 3, 3, 8, 4, 4, 6, 4, 6, 9, 7, 7, 8, 9, 10};
    for (int k = 0; k < 32; ++k) EXPECT_EQ(shapesize[k], expected[k]) << "shape " << k;
}

// EXPECT_EQ compares floats exactly, so each literal must be the very float stored in the
// catalogue; rewriting a constant with other rounding breaks this test.
TEST(Shapes, CatalogueVertices) {
    // The last vertex of every hand-made shape and a few others, exactly.
    struct Case {
        int shape, vertex;
        float x, y;
    } cases[] = {
        {0, 3, -1, 0},          {1, 1, -0.5f, -0.866025f},  {2, 5, -1, 0},
        {3, 0, 2, 0},           {4, 3, -1, 4},              {5, 4, 0.309017f, 0.9510565f},
        {5, 2, -0.809017f, -0.58778524f},                   {6, 0, 0, 1.3f},
        {7, 1, 1.5f, 0},        {8, 2, -0.87f, -1.5f},      {9, 2, 1, -0.1f},
        {10, 1, -0.5f, -1.1f},  {11, 0, 0, 2.1f},           {12, 1, 1.5f, -0.1f},
        {13, 3, -1, 0.1f},      {14, 2, 3, -1},             {15, 4, -0.5f, 0.8660254f},
        {16, 3, -7, 3},         {17, 2, -3, -12},           {18, 2, -2, -1},
        {19, 2, -0.87f, -2.5f}, {20, 7, 0.5f, 2.5f},        {21, 3, 0.09549153f, -0.29389262f},
        {22, 1, -0.34549147f, 0.47552827f},                 {23, 2, 2, 1},
        {24, 1, 2, 1},          {25, 3, 1, -0.1f},          {26, 8, 0.5f, 0.288675f},
        {26, 2, 0, -0.57735f},  {27, 6, 0.5f, 0.288675f},   {27, 2, -0.5f, -0.288675f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shapeX(c.shape, c.vertex), c.x) << "shape " << c.shape << " vertex " << c.vertex;
        EXPECT_EQ(shapeY(c.shape, c.vertex), c.y) << "shape " << c.shape << " vertex " << c.vertex;
    }
}

TEST(Shapes, RegularPolygonsAreComputed) {
    // Shape 28 is the heptagon: vertex 0 is at angle 2π·(1−0)/7, giving cos 0.6234898 and sin
    // 0.7818315.
    EXPECT_FLOAT_EQ(shapeX(28, 0), 0.6234898f);
    EXPECT_FLOAT_EQ(shapeY(28, 0), 0.7818315f);
    for (int k = 28; k < 32; ++k) {
        int n = shapesize[k];
        EXPECT_EQ(n, k - 21);
        EXPECT_EQ(shapeX(k, 1), 1.0f);
        EXPECT_EQ(shapeY(k, 1), 0.0f);
        for (int j = 0; j < n; ++j) {
            // Vertex j sits at angle 2π(1−j)/n, so vertex 1 is always (1, 0) and the indices step
            // clockwise; the computed shape must match the float cast of the double result bit for
            // bit.
            double a = 2.0 * M_PI * (1.0 - j) / n;
            EXPECT_EQ(shapeX(k, j), (float)std::cos(a)) << "shape " << k << " vertex " << j;
            EXPECT_EQ(shapeY(k, j), (float)std::sin(a)) << "shape " << k << " vertex " << j;
            EXPECT_LT(std::fabs(std::hypot(shapeX(k, j), shapeY(k, j)) - 1.0), 1e-6);
        }
    }
}

TEST(Shapes, EveryShapeIsClosedClockwiseStarShapedWithoutZeroEdges) {
    for (int k = 0; k < 32; ++k) {
        SCOPED_TRACE("shape " + std::to_string(k));
        int n = shapesize[k];
        // Closing point repeats vertex 0; points after it are zero.
        EXPECT_EQ(shapeX(k, n), shapeX(k, 0));
        EXPECT_EQ(shapeY(k, n), shapeY(k, 0));
        for (int j = n + 1; j < 11; ++j) {
            EXPECT_EQ(shapeX(k, j), 0.0f);
            EXPECT_EQ(shapeY(k, j), 0.0f);
        }
        double turn = 0;
        for (int j = 0; j < n; ++j) {
            double ax = shapeX(k, j), ay = shapeY(k, j), bx = shapeX(k, j + 1), by = shapeY(k, j + 1);
            // A negative 2D cross product means vertex j+1 lies clockwise of vertex j as seen from
            // the origin; for shape 28, (0.623, 0.782) × (1, 0) = −0.782.
            double cross = ax * by - ay * bx;
            EXPECT_LT(cross, 0) << "edge " << j << " is not clockwise about the origin";
            EXPECT_GT(length((float)(bx - ax), (float)(by - ay)), 0.0f) << "edge " << j;
            // atan2(cross, dot) is the signed angle swept by the edge; summed over all edges, a
            // shape wound once clockwise around the origin gives −2π.
            turn += std::atan2(cross, ax * bx + ay * by);
        }
        // One clockwise turn around the origin: the room is star-shaped about it.
        EXPECT_NEAR(turn, -2 * M_PI, 1e-9);

        // Points inside each fan triangle are reached from the origin without
        // crossing any edge, as the movement code tests it.
        for (int j = 0; j < n; ++j) {
            for (float w : {0.2f, 0.5f, 0.9f}) {
                // Scaling the edge midpoint by w < 1 puts the point on the segment from the origin
                // to that midpoint, inside the fan triangle of edge j.
                float mx = w * (shapeX(k, j) + shapeX(k, j + 1)) / 2;
                float my = w * (shapeY(k, j) + shapeY(k, j + 1)) / 2;
                // No edge, edge j included, may be crossed by the segment from the origin to that
                // inner point.
                for (int e = 0; e < n; ++e)
                    EXPECT_EQ(segmentsIntersect(shapeX(k, e), shapeY(k, e), shapeX(k, e + 1),
                                                shapeY(k, e + 1), 0, 0, mx, my),
                              0)
                        << "point " << mx << "," << my << " edge " << e;
            }
            // Just beyond the middle of edge j the segment from the origin crosses edge j.
            float ox = 1.01f * (shapeX(k, j) + shapeX(k, j + 1)) / 2;
            // A factor of 1.01 moves the point just outside edge j, so segmentsIntersect must
            // report the crossing with 1.
            float oy = 1.01f * (shapeY(k, j) + shapeY(k, j + 1)) / 2;
            EXPECT_EQ(segmentsIntersect(shapeX(k, j), shapeY(k, j), shapeX(k, j + 1),
                                        shapeY(k, j + 1), 0, 0, ox, oy),
                      1)
                << "edge " << j;
        }
    }
}

TEST(Shapes, MirrorMatrices) {
    // Column-major 4×4 matrices: fx is the identity with x scaled by −1, fy the identity with y
    // scaled by −1.
    const float fx[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float fy[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(flip_x[i], fx[i]);
        EXPECT_EQ(flip_y[i], fy[i]);
    }
}

TEST(Shapes, RoomNormalizations) {
    // Filling with −1 first means any entry generateShapeScales fails to write stays negative and
    // fails the minimum check below.
    for (float& v : roomNormalizations) v = -1;
    generateShapeScales();
    struct Case {
        int shape;
        float value;
    } cases[] = {{0, 1}, {1, 1}, {5, 1}, {15, 1}, {3, 2}, {4, 4}, {16, 12}, {17, 12},
                 {22, 0.6545085f}, {21, 0.9045085f}, {8, 1.5f}, {20, 2.5f}, {11, 2.1f}};
    for (const auto& c : cases) EXPECT_EQ(roomNormalizations[c.shape], c.value) << "shape " << c.shape;
    // Scans all 32 entries for the smallest; shape 22 must hold it, and it must stay above 0.5.
    float smallest = 100;
    int at = -1;
    for (int k = 0; k < 32; ++k)
        if (roomNormalizations[k] < smallest) smallest = roomNormalizations[k], at = k;
    EXPECT_EQ(at, 22);
    EXPECT_GT(smallest, 0.5f);
}

class PerRoomTables : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openTestWindow());
        // Empties every per-room table so each test starts from zero rooms whatever the previous
        // one left.
        clearsizes();
    }
    // Checks that every per-room table agrees with ROOMCOUNT; with zero rooms the inner dimensions
    // of roomRatios and visited also report 0 instead of 10, 4 and 2.
    void expectSizes(int n) {
        EXPECT_EQ(ROOMCOUNT, n);
        EXPECT_EQ(level.rooms.size(), (size_t)n);
        EXPECT_EQ(level.entityData.entities.size(), (size_t)n);
        EXPECT_EQ(level.portalCounts.size(), (size_t)n);
        EXPECT_EQ(editor.roomTrace.size(), (size_t)n);
        EXPECT_EQ(level.roomRatios.shape()[0], (size_t)n);
        EXPECT_EQ(level.roomRatios.shape()[1], n ? 10u : 0u);
        EXPECT_EQ(level.visited.shape()[0], (size_t)n);
        EXPECT_EQ(level.visited.shape()[1], n ? 4u : 0u);
        EXPECT_EQ(level.visited.shape()[2], n ? 2u : 0u);
    }
};

TEST_F(PerRoomTables, ResizeGrowsUnlessForcedAndKeepsOverlap) {
    resizethings(40, false);
    expectSizes(40);
    // Marks room 3 in each table with non-zero values so the steps below can check that the
    // resizes keep it.
    level.rooms[3].shape = 7;
    level.entityData.entities[3].type = 5;
    level.portalCounts[3] = 2;
    level.roomRatios[3][9] = 2.5f;
    level.visited[3][3][1] = true;
    editor.roomTrace[3].freeRoom = 6;

    struct Step {
        int n;
        bool force;
        int expected;
    } steps[] = {{30, false, 40}, {40, false, 40}, {50, false, 50}, {10, true, 10}, {80, true, 80}};
    for (const Step& s : steps) {
        SCOPED_TRACE("resizethings(" + std::to_string(s.n) + ", " + std::to_string(s.force) + ")");
        resizethings(s.n, s.force);
        expectSizes(s.expected);
        EXPECT_EQ(level.rooms[3].shape, 7);
        EXPECT_EQ(level.entityData.entities[3].type, 5);
        EXPECT_EQ(level.portalCounts[3], 2);
        EXPECT_EQ(level.roomRatios[3][9], 2.5f);
        EXPECT_TRUE(level.visited[3][3][1]);
        EXPECT_EQ(editor.roomTrace[3].freeRoom, 6);
        // New or untouched entries are zero.
        int last = s.expected - 1;
        EXPECT_EQ(level.rooms[last].shape, 0);
        EXPECT_FALSE(level.rooms[last].edgePortal[0]);
        EXPECT_EQ(level.entityData.entities[last].type, 0);
        EXPECT_EQ(level.roomRatios[last][0], 0.0f);
        EXPECT_FALSE(level.visited[last][0][0]);
    }
}

TEST_F(PerRoomTables, ClearThenLoadSizeResizes) {
    resizethings(80, true);
    clearsizes();
    expectSizes(0);
    // A 5-room level after an 80-room one: the tables get exactly 5 entries.
    resizethings(5, false);
    expectSizes(5);
}

TEST_F(PerRoomTables, PortalRatiosAreEdgeLengthQuotients) {
    struct Case {
        int shapeA, edgeA, shapeB, edgeB;
        float ratioA, ratioB;
    } cases[] = {
        {0, 0, 0, 2, 1.0f, 1.0f},
        {0, 1, 15, 3, 1.4142135f, 0.70710677f},
        {4, 0, 0, 0, 5.656854f, 0.1767767f},  // 8 long against sqrt 2
        {1, 2, 1, 0, 1.0f, 1.0f},
        {31, 9, 28, 6, 0.7122141f, 1.4040761f},  // decagon edge against heptagon edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("shapes " + std::to_string(c.shapeA) + " and " + std::to_string(c.shapeB));
        clearsizes();
        resizethings(3, false);
        level.rooms[0].shape = c.shapeA;
        level.rooms[1].shape = c.shapeB;
        fixtures::gluePortal(level, 0, c.edgeA, 1, c.edgeB);
        // Marks the next edge, wrapped by the edge count, with −5; buildRoomRatios writes only
        // portal edges, so the marker must survive.
        level.roomRatios[0][(c.edgeA + 1) % shapesize[c.shapeA]] = -5;  // a wall: not written
        buildRoomRatios();
        // EXPECT_NEAR with 1e-5 tolerates rounding of the quotient; the square against hexagon
        // case after the loop checks exact values.
        EXPECT_NEAR(level.roomRatios[0][c.edgeA], c.ratioA, 1e-5);
        EXPECT_NEAR(level.roomRatios[1][c.edgeB], c.ratioB, 1e-5);
        EXPECT_EQ(level.roomRatios[0][(c.edgeA + 1) % shapesize[c.shapeA]], -5.0f);
    }
    // Exactly the stated values for the square against the hexagon.
    clearsizes();
    resizethings(2, false);
    // Room 0 keeps shape 0 from the zero-filled resize; only room 1 is set to the hexagon.
    level.rooms[1].shape = 15;
    fixtures::gluePortal(level, 0, 1, 1, 3);
    buildRoomRatios();
    EXPECT_EQ(level.roomRatios[0][1], 1.4142135f);
    EXPECT_EQ(level.roomRatios[1][3], 0.70710677f);
}

TEST_F(PerRoomTables, RatiosSkipLeftoversNamingMissingRooms) {
    resizethings(2, false);
    // A leftover in a free slot may name a room beyond the table; it is left alone.
    level.rooms[1].edgePortal[0] = true;
    // Room 1's edge 0 is flagged as a portal to room 85, beyond the 2-room table; buildRoomRatios
    // must skip it, so the stored 3 stays.
    level.rooms[1].edgeRoom[0] = 85;
    level.roomRatios[1][0] = 3;
    buildRoomRatios();
    EXPECT_EQ(level.roomRatios[1][0], 3.0f);
}
