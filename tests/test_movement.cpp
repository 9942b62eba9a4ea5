// Moving inside a room and across portals.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "editor/editor.h"
#include "gameplay/lifecycle.h"
#include "gameplay/movement.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "shell/playstate.h"
#include "support/scripted.h"

namespace {

const float hexTop = 0.8660254f;  // y of the top and bottom edges of shape 15

struct CrossCase {
    const char* name;
    std::function<LevelState()> build;
    float px, py, angle;  // the player before the step (room 0, parity true, scale 1)
    float tx, ty;         // the proposed point
    bool editing;
    // expected
    bool inside;
    int room;
    float x, y, ang;
    bool parity;
    float scale;
    int currentEdge;  // editor.currentEdge afterwards (7 = left alone)
};

LevelState hexPair(bool even) {
    LevelState l = makeLevel({15, 15});
    glue(l, 0, 4, 1, 1, even);
    return l;
}

LevelState hexToDiamond() {
    LevelState l = makeLevel({15, 0});
    glue(l, 0, 4, 1, 2, true);
    return l;
}

LevelState hexSelf(int edge, bool even) {
    LevelState l = makeLevel({15});
    glue(l, 0, 4, 0, edge, even);
    return l;
}

LevelState diamondVertex() {
    // edge 0 a wall, edge 1 a portal; both end at vertex (1, 0)
    LevelState l = makeLevel({0, 15});
    glue(l, 0, 1, 1, 4, true);
    return l;
}

LevelState nomove() {
    LevelState l = hexPair(true);
    l.params.mirror = true;
    l.params.objectiveArg = 5;
    return l;
}

const CrossCase crossCases[] = {
    {"inside", [] { return makeLevel({15}); }, 0, 0, 1.2f, 0.3f, 0.2f, false,
     true, 0, 0, 0, 1.2f, true, 1, 7},
    {"origin", [] { return makeLevel({15}); }, 0.2f, 0, 1.2f, 0, 0, false,
     true, 0, 0.2f, 0, 1.2f, true, 1, 7},
    {"wall", [] { return makeLevel({15}); }, 0.1f, 0.8f, 1.2f, 0.1f, 0.9f, false,
     false, 0, 0.1f, 0.8f, 1.2f, true, 1, 7},
    {"wall while editing", [] { return makeLevel({15}); }, 0.1f, 0.8f, 1.2f, 0.1f, 0.9f, true,
     false, 0, 0.1f, 0.8f, 1.2f, true, 1, 7},
    {"even into another room", [] { return hexPair(true); }, 0.1f, 0.8f, 1.2f, 0.1f, 0.9f, false,
     false, 1, 0.1f, -hexTop, 1.2f, true, 1, 7},
    {"even while editing marks the far edge", [] { return hexPair(true); }, 0.1f, 0.8f, 1.2f,
     0.1f, 0.9f, true, false, 1, 0.1f, -hexTop, 1.2f, true, 1, 1},
    {"even onto a longer edge turns and shrinks", hexToDiamond, 0.1f, 0.8f, 1.2f, 0.1f, 0.9f,
     false, false, 1, -0.4f, -0.6f, 1.2f - Pi / 4, true, 0.70710677f, 7},
    {"odd to another edge of the same room", [] { return hexSelf(1, false); }, 0.1f, 0.8f, 1.2f,
     0.1f, 0.9f, false, false, 0, -0.1f, -hexTop, Pi - 1.2f, false, 1, 7},
    {"even edge glued to itself", [] { return hexSelf(4, true); }, 0.1f, 0.8f, 1.2f, 0.1f, 0.9f,
     false, false, 0, -0.1f, hexTop, 1.2f - Pi, true, 1, 7},
    {"through a vertex takes the later edge", diamondVertex, 0.5f, 0, 0, 1.1f, 0, false,
     false, 1, 0.55f, hexTop, -Pi / 4, true, 1.4142135f, 7},
    {"nomove refuses a portal", nomove, 0.1f, 0.8f, 1.2f, 0.1f, 0.9f, false,
     false, 0, 0.1f, 0.8f, 1.2f, true, 1, 7},
};

class Movement : public PlayTest {};

TEST_F(Movement, CanMoveCases) {
    for (const CrossCase& c : crossCases) {
        SCOPED_TRACE(c.name);
        LevelState l = c.build();
        l.player.x = c.px;
        l.player.y = c.py;
        l.player.angle = c.angle;
        play.startLevel(l);
        gamestate = GS_PLAY;
        editmode = c.editing;
        editor.currentEdge = 7;

        bool inside = CanMove(level.player.room, c.tx, c.ty);
        const PlayerPos& p = level.player;
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(p.room, c.room);
        EXPECT_NEAR(p.x, c.x, 1e-5);
        EXPECT_NEAR(p.y, c.y, 1e-5);
        EXPECT_NEAR(p.angle, c.ang, 1e-5);
        EXPECT_EQ(p.parity, c.parity);
        EXPECT_NEAR(p.scale, c.scale, 1e-6);
        EXPECT_EQ(editor.currentEdge, c.currentEdge);
        // CanMove never touches the previous position.
        EXPECT_EQ(p.lastX, c.px);
        EXPECT_EQ(p.lastY, c.py);
        EXPECT_EQ(play.finishes(), 0);
    }
}

// A room of the given shape whose every edge but the walls leads to a room of
// its own: edge i to edge 0 of room i + 1, so the room reached names the edge.
LevelState edgesApart(int shape, const std::vector<int>& walls) {
    const int n = shapesize[shape];
    std::vector<int> shapes(n + 1, 15);
    shapes[0] = shape;
    LevelState l = makeLevel(shapes);
    for (int i = 0; i < n; ++i)
        if (std::find(walls.begin(), walls.end(), i) == walls.end()) glue(l, 0, i, i + 1, 0);
    return l;
}

// A step exactly through a vertex crosses the edge that starts there: vertex v
// ends edge v - 1 and starts edge v, and vertex 0 ends the last edge. The
// vertices here lie on an axis or a diagonal, so the ray meets them exactly.
TEST_F(Movement, AStepThroughAVertexCrossesTheEdgeStartingThere) {
    const struct {
        const char* name;
        int shape, vertex;
        std::vector<int> walls;
        int crossed;  // the edge crossed, or -1: blocked where it stands
    } cases[] = {
        {"diamond vertex 0", 0, 0, {}, 0},
        {"diamond vertex 1", 0, 1, {}, 1},
        {"diamond vertex 2", 0, 2, {}, 2},
        {"diamond vertex 3", 0, 3, {}, 3},
        {"triangle vertex 0", 1, 0, {}, 0},
        {"hexagon vertex 0", 15, 0, {}, 0},
        {"hexagon vertex 3", 15, 3, {}, 3},
        {"diagonal vertex 0", 14, 0, {}, 0},
        {"diagonal vertex 1", 14, 1, {}, 1},
        {"hexagon vertex 0, last edge a wall", 15, 0, {5}, 0},
        {"diamond vertex 0, edge 0 a wall", 0, 0, {0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play.startLevel(edgesApart(c.shape, c.walls));
        gamestate = GS_PLAY;
        const float vx = shapeX(c.shape, c.vertex), vy = shapeY(c.shape, c.vertex);
        EXPECT_FALSE(CanMove(0, 1.25f * vx, 1.25f * vy));
        const PlayerPos& p = level.player;
        EXPECT_EQ(p.room - 1, c.crossed);
        if (c.crossed < 0) {
            EXPECT_EQ(p.x, 0.0f);
            EXPECT_EQ(p.y, 0.0f);
        }
    }
}

// Heading on screen: equal angles up to whole turns.
void expectSameHeading(float a, float b) {
    EXPECT_NEAR(std::cos(a), std::cos(b), 1e-5);
    EXPECT_NEAR(std::sin(a), std::sin(b), 1e-5);
}

TEST_F(Movement, SteppingStraightBackUndoesAnEvenCrossing) {
    // Hexagon to diamond and back: a turn and a change of scale each way.
    LevelState l = hexToDiamond();
    l.player.x = 0.1f;
    l.player.y = 0.8f;
    l.player.angle = 1.4f;
    l.player.scale = 0.5f;
    play.startLevel(l);
    play.continueInterlude();

    play.hold(KeyUp, 3);  // 0.03 a frame: across the top edge on the third
    ASSERT_EQ(level.player.room, 1);
    const PlayerPos across = level.player;
    EXPECT_NEAR(across.scale, 0.5f * 0.70710677f, 1e-6);
    // Crossing is the whole of that frame's step: the position before it is
    // where the player now stands.
    EXPECT_EQ(across.lastX, across.x);
    EXPECT_EQ(across.lastY, across.y);

    play.hold(KeyDown, 1);
    const PlayerPos& back = level.player;
    EXPECT_EQ(back.room, 0);
    EXPECT_TRUE(back.parity);
    EXPECT_NEAR(back.scale, 0.5f, 1e-6);
    expectSameHeading(back.angle, 1.4f);
    EXPECT_NEAR(back.y, hexTop, 1e-5);
}

TEST_F(Movement, SteppingBackThroughAnOddPortalRestoresHandedness) {
    LevelState l = hexSelf(1, false);
    l.player.x = 0.1f;
    l.player.y = 0.8f;
    l.player.angle = 1.4f;
    play.startLevel(l);
    play.continueInterlude();
    ASSERT_TRUE(CanMove(0, 0.1f, 0.85f));
    EXPECT_FALSE(CanMove(0, 0.1f + 0.1f * std::cos(1.4f), 0.8f + 0.1f * std::sin(1.4f)));
    EXPECT_FALSE(level.player.parity);
    const float ax = level.player.x, ay = level.player.y, aa = level.player.angle;
    // Straight back along the new heading.
    EXPECT_FALSE(CanMove(0, ax - 0.05f * std::cos(aa), ay - 0.05f * std::sin(aa)));
    EXPECT_TRUE(level.player.parity);
    expectSameHeading(level.player.angle, 1.4f);
    EXPECT_NEAR(level.player.y, hexTop, 1e-5);
}

TEST_F(Movement, StepTurnAndParity) {
    // A big room: the step is 0.015 / scale along the heading, the turn 0.06
    // with its sign flipped while mirrored.
    const struct {
        unsigned keys;
        bool parity;
        float scale;
        float dx, dy, dAngle;
    } cases[] = {
        {KeyUp, true, 1, 0.015f, 0, 0},
        {KeyUp, true, 0.5f, 0.03f, 0, 0},
        {KeyDown, true, 0.25f, -0.06f, 0, 0},
        {KeyUp | KeyDown, true, 1, 0.015f, 0, 0},
        {KeyLeft, true, 1, 0, 0, 0.06f},
        {KeyRight, true, 1, 0, 0, -0.06f},
        {KeyLeft, false, 1, 0, 0, -0.06f},
        {KeyRight, false, 1, 0, 0, 0.06f},
        {KeyLeft | KeyRight, true, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.keys << " parity " << c.parity);
        LevelState l = makeLevel({16});
        l.player.parity = c.parity;
        l.player.scale = c.scale;
        play.startLevel(l);
        play.continueInterlude();
        play.hold(c.keys, 1);
        EXPECT_NEAR(level.player.x, c.dx, 1e-6);
        EXPECT_NEAR(level.player.y, c.dy, 1e-6);
        EXPECT_NEAR(level.player.angle, c.dAngle, 1e-6);
        EXPECT_EQ(level.player.lastX, 0.0f);
        // Keys are released after the frame.
        EXPECT_FALSE(level.player.forward || level.player.backward || level.player.turnLeft ||
                     level.player.turnRight);
    }
}

// ---- sliding along walls (the wallslide setting) ----

// Inside the shape's polygon, tested on its vertices alone (every shape is
// convex, its vertices clockwise): on the inner side of every edge line.
bool insideShape(int shape, float x, float y) {
    for (int i = 0; i < shapesize[shape]; ++i) {
        const double ax = shapeX(shape, i), ay = shapeY(shape, i);
        const double bx = shapeX(shape, i + 1), by = shapeY(shape, i + 1);
        if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) > 1e-6) return false;
    }
    return true;
}

enum class WalkEnds {
    Stops,   // stands still by (ex, ey): a corner, or a wall met head on
    Slides,  // still sliding along edge `edge` on the last frame
    Door,    // through the door on edge `door` into room 1
    Inside,  // anywhere, so long as it is inside the room
};

struct SlideCase {
    const char* name;
    int shape;
    float scale;
    float x, y, angle;  // the player's start in room 0
    int frames;         // Up held this long
    int door;           // the edge glued to room 1, or -1: walls all round
    WalkEnds ends;
    float ex, ey;  // Stops: where, within one step
    int edge;      // Slides: the wall it slides along
};

const SlideCase slideCases[] = {
    {"hexagon: up the top wall into its right corner", 15, 1, 0, 0, 1.2f, 120, -1, WalkEnds::Stops, 0.5f, hexTop, 0},
    {"hexagon at scale 0.2: into the left corner", 15, 0.2f, 0, 0, 1.9f, 40, -1, WalkEnds::Stops, -0.5f, hexTop, 0},
    {"diamond: straight into a vertex", 0, 1, 0, 0, 0, 80, -1, WalkEnds::Stops, 1, 0, 0},
    {"hexagon: a wall met head on", 15, 1, 0, 0, Pi / 2, 80, -1, WalkEnds::Stops, 0, hexTop, 0},
    {"tall room at scale 0.5: a long slide up its side", 4, 0.5f, 0, 0, 0.3f, 200, -1, WalkEnds::Slides, 0, 0, 0},
    {"trapezoid at scale 0.25: down a slanted side into a sharp corner", 14, 0.25f, 0, 0, -0.1f, 120, -1,
     WalkEnds::Stops, 3, -1, 0},
    {"triangle at scale 0.05: steps a third of the room", 1, 0.05f, 0, 0, 2.0f, 40, -1, WalkEnds::Stops, -0.5f,
     0.8660254f, 0},
    {"hexagon at scale 0.01: steps longer than the room", 15, 0.01f, 0, 0, 1.2f, 20, -1, WalkEnds::Inside, 0, 0, 0},
    {"square's side in three: along the wall into the short door", 25, 1, 0, 0.6f, -0.3f, 160, 2, WalkEnds::Door,
     0, 0, 0},
};

class WallSlide : public PlayTest {
protected:
    WallSlide() { play.drawFrames = false; }
    ~WallSlide() override { WALLSLIDE = false; }

    // Starts the case's level and holds Up frame by frame; the player's
    // position after every frame, the start first.
    std::vector<PlayerPos> walk(const SlideCase& c) {
        LevelState l = makeLevel({c.shape, 15});
        if (c.door >= 0) glue(l, 0, c.door, 1, 0);
        l.player.x = c.x;
        l.player.y = c.y;
        l.player.angle = c.angle;
        l.player.scale = c.scale;
        play.startLevel(l);
        play.continueInterlude();
        std::vector<PlayerPos> path{level.player};
        for (int f = 0; f < c.frames; ++f) {
            play.hold(KeyUp, 1);
            path.push_back(level.player);
        }
        return path;
    }
};

// Slanted walks into walls and corners of several shapes and scales: the
// player slides along a wall, stops in a corner, never leaves its room but
// through a door, and never stands outside it.
TEST_F(WallSlide, SlantedWalksSlideAlongWallsAndStopInCorners) {
    WALLSLIDE = true;
    for (const SlideCase& c : slideCases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlayerPos> path = walk(c);
        const float step = pspeed / c.scale;
        bool throughDoor = false;
        for (size_t f = 1; f < path.size(); ++f) {
            const PlayerPos& p = path[f];
            if (p.room != 0) {
                ASSERT_EQ(c.ends, WalkEnds::Door) << "left the room at frame " << f;
                throughDoor = true;
                break;
            }
            ASSERT_TRUE(insideShape(c.shape, p.x, p.y)) << "outside at frame " << f << ": " << p.x << ", " << p.y;
        }
        const PlayerPos& last = path.back();
        const PlayerPos& before = path[path.size() - 2];
        switch (c.ends) {
        case WalkEnds::Stops:
            EXPECT_NEAR(last.x, c.ex, step);
            EXPECT_NEAR(last.y, c.ey, step);
            EXPECT_NEAR(last.x, before.x, 1e-6);
            EXPECT_NEAR(last.y, before.y, 1e-6);
            break;
        case WalkEnds::Slides: {
            // The last step is the part of the step along the wall.
            const float wx = shapeX(c.shape, c.edge + 1) - shapeX(c.shape, c.edge);
            const float wy = shapeY(c.shape, c.edge + 1) - shapeY(c.shape, c.edge);
            const float along = std::fabs(std::cos(c.angle) * wx + std::sin(c.angle) * wy) / std::hypot(wx, wy);
            EXPECT_NEAR(std::hypot(last.x - before.x, last.y - before.y), step * along, 1e-5);
            EXPECT_LT(distfromline(shapeX(c.shape, c.edge), shapeY(c.shape, c.edge), shapeX(c.shape, c.edge + 1),
                                   shapeY(c.shape, c.edge + 1), last.x, last.y),
                      step);
            break;
        }
        case WalkEnds::Door:
            EXPECT_TRUE(throughDoor);
            break;
        case WalkEnds::Inside:
            break;
        }
    }
}

// With the setting absent a step a wall refuses is refused whole: from the
// first frame the player does not move it stands there for good, and the
// door beside the wall is never reached.
TEST_F(WallSlide, AbsentABlockedStepIsRefusedWhole) {
    WALLSLIDE = false;
    for (const SlideCase& c : slideCases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlayerPos> path = walk(c);
        size_t stopped = 0;
        for (size_t f = 1; f < path.size() && !stopped; ++f)
            if (path[f].x == path[f - 1].x && path[f].y == path[f - 1].y) stopped = f;
        ASSERT_NE(stopped, 0u) << "never blocked";
        for (size_t f = stopped; f < path.size(); ++f) {
            EXPECT_EQ(path[f].room, 0);
            EXPECT_EQ(path[f].x, path[stopped].x);
            EXPECT_EQ(path[f].y, path[stopped].y);
            // Blocked, the position before the step is where the player stands.
            EXPECT_EQ(path[f].lastX, path[f].x);
        }
    }
}

// CanStep is CanMove of the step's end when the setting is absent, and cuts
// a step into a wall to its part along it when it is on.
TEST_F(WallSlide, CanStepCutsAStepIntoAWallToItsPartAlongIt) {
    play.startLevel(makeLevel({15}));
    gamestate = GS_PLAY;
    const float x = 0.1f, y = 0.85f;  // just under the top wall
    for (bool slide : {false, true}) {
        WALLSLIDE = slide;
        float dx = 0.03f, dy = 0.04f;
        EXPECT_EQ(CanStep(0, x, y, dx, dy), slide);
        EXPECT_EQ(dx, 0.03f);
        EXPECT_EQ(dy, slide ? 0.0f : 0.04f);
        // A step inside the room is the same step either way.
        float ix = 0.01f, iy = 0.005f;
        EXPECT_TRUE(CanStep(0, x, y, ix, iy));
        EXPECT_EQ(ix, 0.01f);
        EXPECT_EQ(iy, 0.005f);
        EXPECT_EQ(level.player.room, 0);
    }
}

}  // namespace
