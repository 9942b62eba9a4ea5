// Bold walls (the boldwalls setting), read back from real frames at places
// computed from the room geometry: how wide walls are at several window sizes
// and in copies drawn smaller or larger, the ticks at door ends, closed
// corners, and that without the setting the frame is the one always drawn.
#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "level/levelstructs.h"
#include "level/shapes.h"
#include "render/boldwalls.h"
#include "render/entitydraw.h"
#include "level/entitytypes.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "render/view.h"
#include "shell/config.h"
#include "support/gamefolder.h"
#include "support/renderlevels.h"

namespace {

using Point = std::complex<float>;

// Shape 4: x from -1 to 1, y from -4 to 4; edges 0 right, 1 bottom, 2 left, 3 top.
const int RECT = 4;
// Shape 0: the diamond (0,1) (1,0) (0,-1) (-1,0), sides of length sqrt 2.
const int DIAMOND = 0;
// Shape 25: the square -1..1 with a door 0.2 long in the middle of its right
// side, edge 2 from (1, 0.1) to (1, -0.1).
const int SIDE_DOOR = 25;
// Shape 1: the equilateral triangle (1,0) (-0.5,-0.87) (-0.5,0.87); edge 1 is
// its left side.
const int TRIANGLE = 1;

Point vertex(int shape, int j) { return Point(shapeX(shape, j), shapeY(shape, j)); }

// Where a point q of a room of shape `to` lands in a room of shape `from`
// when its edge k is glued evenly onto edge j: the edge's end goes onto the
// other's start, turned and scaled, handedness kept.
Point glued(int from, int j, int to, int k, Point q) {
    const Point p0 = vertex(from, j), p1 = vertex(from, j + 1), q0 = vertex(to, k), q1 = vertex(to, k + 1);
    return p0 + (q - q1) * (p1 - p0) / (q0 - q1);
}

// The window position (pixels from the lower left, fractional) of a point of
// the player's room: levelshow turns the heading up and scales by the
// player's scale; the player keeps its handedness, keepaspect is off.
Point onScreen(Point z) {
    const PlayerPos& p = level.player;
    const Point v = (z - Point(p.x, p.y)) * std::polar(1.0f, 1.5707964f - p.angle) * p.scale;
    return Point((v.real() + 1) * 0.5f * SCREEN_WIDTH, (v.imag() + 1) * 0.5f * SCREEN_HEIGHT);
}

bool isWall(int x, int y) { return near(readPixel(x, y), FIX_OUTLINE); }

// The run of wall pixels across the wall from a to b (player's room
// coordinates) at the share t of its length, counted along the screen axis
// nearer to square across it: a column for a wall running more across the
// window than up it, else a row.
int thicknessAcross(Point a, Point b, float t) {
    const Point from = onScreen(a), to = onScreen(b), at = onScreen(a + (b - a) * t);
    const bool column = std::fabs((to - from).real()) >= std::fabs((to - from).imag());
    const int dx = column ? 0 : 1, dy = column ? 1 : 0;
    int x = (int)std::floor(at.real()), y = (int)std::floor(at.imag());
    // The wall's centre line may fall at either side of a pixel boundary.
    int found = 0;
    for (int k : {0, -1, 1, -2, 2, -3, 3}) {
        if (isWall(x + k * dx, y + k * dy)) {
            found = k;
            break;
        }
        if (k == 3) return 0;
    }
    x += found * dx;
    y += found * dy;
    int run = 1;
    for (int s = 1; isWall(x + s * dx, y + s * dy); ++s) ++run;
    for (int s = 1; isWall(x - s * dx, y - s * dy); ++s) ++run;
    return run;
}

float unitPixels() { return std::min(SCREEN_WIDTH, SCREEN_HEIGHT) / 480.0f; }

class BoldWalls : public ::testing::Test {
protected:
    void SetUp() override {
        if (!openTestWindowSized(640, 480)) GTEST_SKIP() << "no display";
        BOLDWALLS = true;
    }
    void TearDown() override { BOLDWALLS = false; }
};

struct WindowCase {
    int w, h;
    float angle;  // the player's heading
};

// The player's own room: 3 px per 480 px of the window's shorter side, at
// every slant, measured across each of the four walls.
TEST_F(BoldWalls, PlayersRoomWallsAreThreePixelsPer480AtAnyHeading) {
    const WindowCase cases[] = {
        {640, 480, 1.5707964f}, {640, 480, 1.1f}, {640, 480, 2.6f}, {640, 480, 0.9f},
        {1280, 720, 1.5707964f}, {1280, 720, 1.1f}, {1280, 960, 1.5707964f}, {480, 640, 2.6f},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " heading " + std::to_string(c.angle));
        ASSERT_TRUE(openTestWindowSized(c.w, c.h));
        beginFixtureLevel({RECT});
        level.player.angle = c.angle;
        level.player.scale = 0.15f;
        finishFixtureLevel();
        levelshow();
        const float want = 3 * unitPixels();
        for (int j = 0; j < 4; ++j) {
            const int got = thicknessAcross(vertex(RECT, j), vertex(RECT, j + 1), 0.3f);
            EXPECT_GE(got, 3) << "edge " << j;
            EXPECT_LE(std::fabs(got - want), 0.5f) << "edge " << j << ": " << got << " px, " << want << " wanted";
        }
    }
}

struct CopyCase {
    const char* name;
    int shape1, edge0, edge1;  // room 1's shape; room 0's edge glued onto room 1's
    int wallEdge;              // the wall of room 1 measured, at the share t of it
    float t;
    float relative;            // room 1's size over room 0's
};

// Copies drawn smaller have thinner walls, down to 2 px per 480 and no
// thinner; copies drawn larger have wider ones, up to 6 px per 480.
TEST_F(BoldWalls, CopiesHaveWallsInProportionButNeverThinnerThanTwoPixelsPer480) {
    const CopyCase cases[] = {
        {"same size above", RECT, 3, 1, 0, 0.75f, 1},
        {"a quarter, lying across", RECT, 3, 0, 2, 0.3f, 0.25f},
        {"four times, beside", RECT, 0, 1, 2, 0.125f, 4},
        {"a diamond, 1.41 times", DIAMOND, 3, 2, 0, 0.3f, 1.4142135f},
    };
    for (const int size : {0, 1}) {
        const int w = size ? 1280 : 640, h = size ? 720 : 480;
        ASSERT_TRUE(openTestWindowSized(w, h));
        for (const CopyCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
            beginFixtureLevel({RECT, c.shape1});
            glue(0, c.edge0, 1, c.edge1, true);
            level.player.scale = 0.1f;
            finishFixtureLevel();
            ASSERT_NEAR(level.roomRatios[0][c.edge0], c.relative, 1e-5);
            levelshow();
            const Point a = glued(RECT, c.edge0, c.shape1, c.edge1, vertex(c.shape1, c.wallEdge));
            const Point b = glued(RECT, c.edge0, c.shape1, c.edge1, vertex(c.shape1, c.wallEdge + 1));
            const float want = std::clamp(3 * c.relative, 2.0f, 6.0f) * unitPixels();
            const int got = thicknessAcross(a, b, c.t);
            EXPECT_GE(got, 2);
            EXPECT_LE(std::fabs(got - want), 0.5f) << got << " px, " << want << " wanted";
        }
    }
}

// Where two walls meet, the corner is closed: the pixel just outside both
// lines' ends, at the outer corner, is wall too.
TEST_F(BoldWalls, CornersBetweenWallsAreClosed) {
    for (bool bold : {false, true}) {
        BOLDWALLS = bold;
        beginFixtureLevel({RECT});
        level.player.scale = 0.2f;
        finishFixtureLevel();
        levelshow();
        // corner (1, 4), the top right one: NDC (0.2, 0.8), on pixel corners at 640x480
        const Point c = onScreen(Point(1, 4));
        const int x = (int)std::lround(c.real()), y = (int)std::lround(c.imag());
        EXPECT_EQ(isWall(x, y), bold) << "bold " << bold;
        // both walls are there, a few pixels from the corner
        EXPECT_TRUE(isWall(x - 4, y - 1) || isWall(x - 4, y)) << "top wall, bold " << bold;
        EXPECT_TRUE(isWall(x - 1, y - 4) || isWall(x, y - 4)) << "right wall, bold " << bold;
    }
}

struct TickProbe {
    const char* what;
    Point at;  // a point of the player's room
    bool wall;
};

// A door that is a short part of a side: a tick at each of its ends runs into
// the room, and the room beyond the door has its own, so the door's ends
// show on both sides; between them the door stays open.
TEST_F(BoldWalls, DoorEndsAreMarkedWithTicks) {
    // room 1 lies beyond the door, turned half round: centre (2, 0)
    const TickProbe probes[] = {
        {"tick at the door's upper end, inside", Point(0.95f, 0.1f), true},
        {"tick at the door's lower end, inside", Point(0.95f, -0.1f), true},
        {"tick at the upper end, in the room beyond", Point(1.05f, 0.1f), true},
        {"tick at the lower end, in the room beyond", Point(1.05f, -0.1f), true},
        {"the door's middle, inside", Point(0.95f, 0), false},
        {"the door's middle, beyond", Point(1.05f, 0), false},
        {"the door itself", Point(1, 0), false},
        {"the wall beside the door", Point(1, 0.5f), true},
        {"the ticks are short", Point(0.85f, 0.1f), false},
    };
    for (bool bold : {false, true}) {
        BOLDWALLS = bold;
        beginFixtureLevel({SIDE_DOOR, SIDE_DOOR});
        glue(0, 2, 1, 2, true);
        finishFixtureLevel();
        levelshow();
        ASSERT_NEAR(std::abs(glued(SIDE_DOOR, 2, SIDE_DOOR, 2, Point(0, 0)) - Point(2, 0)), 0, 1e-5);
        for (const TickProbe& p : probes) {
            const Point s = onScreen(p.at);
            const bool wall = colourNear(s.real() / SCREEN_WIDTH * 2 - 1, s.imag() / SCREEN_HEIGHT * 2 - 1,
                                         FIX_OUTLINE, 1);
            // Without the setting only the wall's own line is there.
            const bool want = bold ? p.wall : p.wall && p.at.real() == 1;
            EXPECT_EQ(wall, want) << p.what << ", bold " << bold;
        }
    }
}

// Shape 16: 14 by 23, its left side made of two edges, 2 from (-7,-12) to
// (-7,3) and 3 from (-7,3) to (-7,11); edge 4 is the top. All three are doors
// (mirrors): where the two doors of the left side meet straight on, a tick
// 1.2 long shows where one ends; where the upper one meets the top door at the
// corner, there is no wall to tell them from and no tick.
TEST_F(BoldWalls, DoorsMeetingStraightOnAreTickedAtCornersNot) {
    const struct { const char* what; Point at; bool wall; } probes[] = {
        {"between the two doors of the left side", Point(-6.4f, 3), true},
        {"the corner of two doors", Point(-6.4f, 11), false},
        {"below the top door", Point(-6.4f, 10.4f), false},
    };
    for (bool bold : {false, true}) {
        BOLDWALLS = bold;
        beginFixtureLevel({16});
        for (int j : {2, 3, 4}) glue(0, j, 0, j, false);
        level.player.scale = 0.06f;
        finishFixtureLevel();
        levelshow();
        for (const auto& p : probes) {
            float nx, ny;
            viewToNdc(p.at.real(), p.at.imag(), nx, ny);
            EXPECT_EQ(colourNear(nx, ny, FIX_OUTLINE, 1), bold && p.wall) << p.what << ", bold " << bold;
        }
    }
}

// At a corner sharper than a right angle a tick square to the door would
// leave the room; it runs along the corner's bisector instead.
TEST_F(BoldWalls, TicksAtSharpCornersStayInTheRoom) {
    const Point top = vertex(TRIANGLE, 2), bottom = vertex(TRIANGLE, 1);  // the ends of edge 1
    for (bool bold : {false, true}) {
        BOLDWALLS = bold;
        beginFixtureLevel({TRIANGLE, TRIANGLE});
        glue(0, 1, 1, 1, true);
        finishFixtureLevel();
        levelshow();
        for (Point end : {top, bottom}) {
            // the bisector of a corner of an equilateral triangle runs to its centre (0, 0)
            const Point along = end + (Point(0, 0) - end) / std::abs(end) * 0.08f;
            const Point square = end + Point(0.08f, 0);  // the door's inward normal is +x
            float nx, ny;
            viewToNdc(along.real(), along.imag(), nx, ny);
            EXPECT_EQ(colourNear(nx, ny, FIX_OUTLINE, 1), bold) << end << " bold " << bold;
            viewToNdc(square.real(), square.imag(), nx, ny);
            EXPECT_FALSE(colourNear(nx, ny, FIX_OUTLINE, 0)) << end << " bold " << bold;
        }
    }
}

// Edge transparency still fades the walls of far copies: a copy's wall is the
// outline colour blended over the fill at the copy's depth alpha.
TEST_F(BoldWalls, EdgeTransparencyStillFadesTheWalls) {
    beginFixtureLevel({RECT, RECT});
    glue(0, 3, 1, 1, true);
    level.player.scale = 0.1f;
    level.colours.edgeTransparency = true;
    finishFixtureLevel();
    levelshow();
    // room 1 has the whole budget at depth 0 (one portal): a = sqrt(0.9)
    const float a = std::sqrt(0.9f);
    const RGB& f = FIX_UNREACHED_ODD;
    const RGB faded{a + f.r * (1 - a), a + f.g * (1 - a), a + f.b * (1 - a)};
    // across room 1's right wall at (1, 6): the faded outline over the fill,
    // never the outline itself
    const Point s = onScreen(Point(1, 6));
    const int x = (int)std::floor(s.real()), y = (int)std::floor(s.imag());
    int hits = 0;
    for (int dx = -4; dx <= 4; ++dx) {
        hits += near(readPixel(x + dx, y), faded, 0.03f) ? 1 : 0;
        EXPECT_FALSE(isWall(x + dx, y)) << dx;
    }
    EXPECT_GE(hits, 1);
    EXPECT_LE(hits, 3);
    // the player's own walls stay opaque
    EXPECT_EQ(thicknessAcross(vertex(RECT, 0), vertex(RECT, 1), 0.5f), 3);
}

// A beam (a sentry's or a laser) is drawn as wide as the walls of the copy it
// is in: 3 px in the player's room at 640x480, 1 px without the setting. The
// beam runs across the room; its width is counted down a column through it.
TEST_F(BoldWalls, BeamsAreAsWideAsTheWallsRoundThem) {
    for (int type : {(int)Sentry, (int)Laser}) {
        for (bool bold : {true, false}) {
            BOLDWALLS = bold;
            beginFixtureLevel({RECT});
            level.player.angle = 1.5707964f;
            level.player.scale = 0.15f;
            Entity& e = level.entityData.entities[0];
            e = Entity();
            e.type = type;
            e.x = -0.8f, e.y = 1.0f, e.x2 = 0.8f, e.y2 = 1.0f;
            finishFixtureLevel();
            levelshow();
            const float* c = entityColours(e, !level.player.parity)[0];
            const Point at = onScreen(Point(0.1f, 1.0f));
            const int x = (int)std::floor(at.real()), y0 = (int)std::floor(at.imag());
            int run = 0;
            for (int y = y0 - 6; y <= y0 + 6; ++y) run += near(readPixel(x, y), RGB{c[0], c[1], c[2]}, 0.05f);
            EXPECT_EQ(run, bold ? 3 : 1) << "type " << type << (bold ? " bold" : " plain");
            level.entityData.entities[0] = Entity();
        }
    }
}

// With the setting absent from the settings file the frame is, pixel for
// pixel, the one levelshow drew before the setting existed; with it, the
// same level draws otherwise.
TEST(BoldWallsAbsent, FrameIsTheOneAlwaysDrawn) {
    ASSERT_TRUE(openTestWindowSized(640, 480));
    TempGameFolder folder(configText(), false);
    {
        ScopedChdir cd(folder.root);
        load_config_vars();
    }
    BOLDWALLS = getboldwalls();
    EXPECT_FALSE(BOLDWALLS);
    markedEdge = [] { return 1; };
    sampleFixtureLevel();
    levelshow();
    glFinish();
    const Image absent = readBackBuffer(640, 480);
    EXPECT_EQ(frameHash(absent), SAMPLE_FRAME_BEFORE_ADDITIONS);

    BOLDWALLS = true;
    sampleFixtureLevel();
    levelshow();
    glFinish();
    const Image bold = readBackBuffer(640, 480);
    BOLDWALLS = false;
    markedEdge = [] { return -1; };
    EXPECT_NE(frameHash(bold), SAMPLE_FRAME_BEFORE_ADDITIONS);
}

// The rule the renderer follows, at the sizes the README names.
TEST(BoldWallsRule, WholePixelsInProportionToTheShorterSide) {
    const struct { int w, h; float relative; int px; } cases[] = {
        {640, 480, 1, 3},   {1280, 960, 1, 6},   {1280, 720, 1, 5},  {480, 640, 1, 3},
        {640, 480, 0.5f, 2}, {640, 480, 0.01f, 2}, {1280, 960, 0.01f, 4}, {640, 480, 1.5f, 5},
        {640, 480, 40, 6},  {1280, 960, 40, 12}, {640, 480, NAN, 2}, {100, 100, 0.01f, 1},
    };
    const int w0 = SCREEN_WIDTH, h0 = SCREEN_HEIGHT;
    for (const auto& c : cases) {
        SCREEN_WIDTH = c.w;
        SCREEN_HEIGHT = c.h;
        EXPECT_EQ(wallPixels(c.relative), c.px) << c.w << "x" << c.h << " relative " << c.relative;
    }
    SCREEN_WIDTH = w0;
    SCREEN_HEIGHT = h0;
}

}  // namespace
