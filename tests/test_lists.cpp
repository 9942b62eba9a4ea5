// Display lists: filled shapes, room walls, the outline block and the figures,
// inspected through GL feedback and glIsList in a real context.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/levelprep.h"
#include "level/levelstructs.h"
#include "render/outlines.h"
#include "level/shapes.h"
#include "render/view.h"
#include "support/renderlevels.h"

namespace {

class Lists : public ::testing::Test {
protected:
    // Tests skip without a display, and the identity modelview matches what ux and uy assume.
    void SetUp() override {
        if (!openTestWindow()) GTEST_SKIP() << "no display";
        glLoadIdentity();
    }
};

// Window pixels back to window units (the modelview is identity in these tests).
float ux(float wx) { return wx / (SCREEN_WIDTH / 2.0f) - 1; }
// Maps window pixels to units from -1 to 1; for example wy = SCREEN_HEIGHT / 2 gives 0 and wy =
// SCREEN_HEIGHT gives 1.
float uy(float wy) { return wy / (SCREEN_HEIGHT / 2.0f) - 1; }

std::vector<FeedbackPrimitive> callList(unsigned int list) {
    // The lambda captures nothing, so the list name reaches it through the void* argument, which
    // points at the local copy.
    return captureFeedback([](void* l) { glCallList(*(unsigned int*)l); }, &list);
}

TEST_F(Lists, ShapeListsAreCounterClockwiseFillsOfEveryShape) {
    // Checks all 32 shapes: each list must fill the shape counter-clockwise and emit only the
    // table's own vertices.
    for (int k = 0; k < 32; ++k) {
        int n = shapesize[k];
        float extent = 0, area = 0;
        for (int j = 0; j < n; ++j) {
            extent = std::max({extent, std::fabs(shapeX(k, j)), std::fabs(shapeY(k, j))});
            // Shoelace sum; a clockwise table gives a negative total.
            area += shapeX(k, j) * shapeY(k, j + 1) - shapeX(k, j + 1) * shapeY(k, j);
        }
        area *= 0.5f;  // the table runs clockwise: negative
        // Scaling so the largest coordinate lands at 0.9 keeps every vertex inside the clip range,
        // so feedback returns the whole outline; with extent 2, s is 0.45.
        float s = 0.9f / extent;
        glLoadIdentity();
        glScalef(s, s, 1);
        auto prims = callList(level.shapeLists + k);
        glLoadIdentity();

        float drawn = 0;
        std::vector<std::pair<float, float>> verts;
        for (const auto& p : prims) {
            ASSERT_EQ(p.token, GL_POLYGON_TOKEN) << "shape " << k;
            size_t m = p.xy.size() / 2;
            for (size_t i = 0; i < m; ++i) {
                size_t i2 = (i + 1) % m;
                drawn += ux(p.xy[2 * i]) * uy(p.xy[2 * i2 + 1]) - ux(p.xy[2 * i2]) * uy(p.xy[2 * i + 1]);
                verts.push_back({ux(p.xy[2 * i]) / s, uy(p.xy[2 * i + 1]) / s});
            }
        }
        // Feedback areas are in scaled units, so dividing by s squared returns to table units;
        // with s = 0.5 the drawn area is a quarter and is multiplied by 4.
        drawn *= 0.5f / (s * s);
        EXPECT_LT(area, 0) << "shape " << k;
        // The sum over all polygons must equal the table area with its sign flipped, which means
        // the fill is counter-clockwise; the tolerance is 0.1% plus a small absolute term for tiny
        // shapes.
        EXPECT_NEAR(drawn, -area, 1e-3f * std::fabs(area) + 1e-4f) << "shape " << k;
        // only the shape's own vertices are emitted
        for (const auto& v : verts) {
            bool found = false;
            // Vertices were divided by s back into table units, so they are matched within a
            // tolerance that scales with the shape's extent.
            for (int j = 0; j < n && !found; ++j)
                found = std::fabs(v.first - shapeX(k, j)) < 2e-3f * extent &&
                        std::fabs(v.second - shapeY(k, j)) < 2e-3f * extent;
            EXPECT_TRUE(found) << "shape " << k << " vertex " << v.first << ", " << v.second;
        }
    }
}

TEST_F(Lists, WallsAreTheNonPortalEdgesFromLastToFirst) {
    // shape 15, the hexagon; portals on edges 1 and 4 (to a second room)
    beginFixtureLevel({15, 15, 15});
    // Room 0's hexagon has portals on edges 1 and 4, so its walls are edges 0, 2, 3 and 5, listed
    // in reverse order; room 1 is on the far side of both portals and gets the same walls.
    glue(0, 1, 1, 1, true);
    glue(0, 4, 1, 4, false);
    for (int j = 0; j < 6; ++j)
        if (j != 1 && j != 4) glue(2, j, 2, j, true);  // room 2: every edge a portal but 1 and 4
    finishFixtureLevel();
    glScalef(0.5f, 0.5f, 1);
    const struct { int room; std::vector<int> walls; } cases[] = {
        {0, {5, 3, 2, 0}},
        {1, {5, 3, 2, 0}},
        {2, {4, 1}},
    };
    for (const auto& c : cases) {
        auto prims = callList(level.outlineLists + c.room);
        ASSERT_EQ(prims.size(), c.walls.size()) << "room " << c.room;
        for (size_t i = 0; i < prims.size(); ++i) {
            int j = c.walls[i];
            // Each wall j is one line from vertex j to vertex j + 1, at half size because of the
            // glScalef above.
            EXPECT_NEAR(ux(prims[i].xy[0]), 0.5f * shapeX(15, j), 2e-3f) << "room " << c.room << " wall " << j;
            EXPECT_NEAR(uy(prims[i].xy[1]), 0.5f * shapeY(15, j), 2e-3f);
            EXPECT_NEAR(ux(prims[i].xy[2]), 0.5f * shapeX(15, j + 1), 2e-3f);
            EXPECT_NEAR(uy(prims[i].xy[3]), 0.5f * shapeY(15, j + 1), 2e-3f);
        }
    }
    glLoadIdentity();
}

TEST_F(Lists, RoomWithOnlyPortalsHasAnEmptyWallList) {
    beginFixtureLevel({0, 0});
    // All four edges of room 0 lead to room 1, so neither room has a wall left to draw.
    for (int j = 0; j < 4; ++j) glue(0, j, 1, j, true);
    finishFixtureLevel();
    EXPECT_TRUE(callList(level.outlineLists + 0).empty());
    EXPECT_EQ(callList(level.outlineLists + 1).size(), 0u);
}

// Every display list name in use up to a bound.
int countLists(unsigned int upTo) {
    int n = 0;
    // Probes every name from 1 to upTo, so the cost grows with the bound.
    for (unsigned int i = 1; i <= upTo; ++i) n += glIsList(i) ? 1 : 0;
    return n;
}

TEST_F(Lists, GrowingTheLevelReplacesTheOutlineBlock) {
    beginFixtureLevel(std::vector<int>(80, 0));
    finishFixtureLevel();
    unsigned int oldBase = level.outlineLists;
    EXPECT_TRUE(allocated);
    EXPECT_EQ(lastroomcountallocated, 80);

    resizethings(90, false);
    buildOutlines();
    EXPECT_EQ(lastroomcountallocated, 90);
    std::set<unsigned int> current;
    for (unsigned int i = 0; i < 90; ++i) {
        EXPECT_TRUE(glIsList(level.outlineLists + i)) << i;
        current.insert(level.outlineLists + i);
    }
    // The figure lists are added to the set because the new names may reuse freed ones; every
    // other name from the old 80-list block must no longer be a list.
    for (unsigned int l : {level.markerList, level.tableList, level.flowerList, level.bedroomList,
                           level.bedroom2List, level.bathroomList})
        current.insert(l);
    for (unsigned int i = 0; i < 80; ++i)
        if (!current.count(oldBase + i)) {
            EXPECT_FALSE(glIsList(oldBase + i)) << "old list " << i;
        }
}

TEST_F(Lists, AllocatingReleasesTheBlockHeldBefore) {
    allocOutlineLists(5);
    unsigned int base = level.outlineLists;
    EXPECT_TRUE(allocated);
    EXPECT_EQ(lastroomcountallocated, 5);
    // Compiling an empty list into each name makes it a real list, so glIsList would still report
    // any name the new allocation failed to release.
    for (unsigned int i = 0; i < 5; ++i) {
        glNewList(base + i, GL_COMPILE);
        glEndList();
    }
    allocOutlineLists(3);
    EXPECT_EQ(lastroomcountallocated, 3);
    for (unsigned int i = 0; i < 5; ++i) {
        // Names inside the new three-list block may reuse old ones and are not checked.
        bool reused = level.outlineLists <= base + i && base + i < level.outlineLists + 3;
        if (!reused) {
            EXPECT_FALSE(glIsList(base + i)) << i;
        }
    }
}

TEST_F(Lists, RebuildingDoesNotAccumulateLists) {
    beginFixtureLevel(std::vector<int>(12, 3));
    finishFixtureLevel();
    // A bound of 2000 names past the outline base covers any lists the rebuilds might leak.
    unsigned int bound = level.outlineLists + 2000;
    int before = countLists(bound);
    for (int i = 0; i < 25; ++i) buildOutlines();
    EXPECT_EQ(countLists(bound), before);
}

TEST_F(Lists, NoRoomsStillBuildsTheFigures) {
    clearsizes();
    buildOutlines();
    // With no rooms, no outline lists are allocated, yet each figure list still exists.
    EXPECT_EQ(lastroomcountallocated, 0);
    for (unsigned int l : {level.markerList, level.tableList, level.flowerList, level.bedroomList,
                           level.bedroom2List, level.bathroomList}) {
        EXPECT_NE(l, 0u);
        EXPECT_TRUE(glIsList(l));
    }
    // the marker: one square 0.1 wide around the origin
    glScalef(5, 5, 1);
    auto prims = callList(level.markerList);
    glLoadIdentity();
    float area = 0, minX = 1, maxX = -1;
    for (const auto& p : prims) {
        ASSERT_EQ(p.token, GL_POLYGON_TOKEN);
        size_t m = p.xy.size() / 2;
        for (size_t i = 0; i < m; ++i) {
            size_t i2 = (i + 1) % m;
            area += ux(p.xy[2 * i]) * uy(p.xy[2 * i2 + 1]) - ux(p.xy[2 * i2]) * uy(p.xy[2 * i + 1]);
            minX = std::min(minX, ux(p.xy[2 * i]));
            maxX = std::max(maxX, ux(p.xy[2 * i]));
        }
    }
    EXPECT_NEAR(std::fabs(area) * 0.5f, 0.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(minX, -0.25f, 1e-3f);
    EXPECT_NEAR(maxX, 0.25f, 1e-3f);
    // leave a usable level for whatever runs next
    beginFixtureLevel({0});
    finishFixtureLevel();
}

}  // namespace
