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

}  // namespace
