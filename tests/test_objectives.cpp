// The objectives decided while playing: visit, explore, mirror and timer.
#include <vector>

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "gameplay/lifecycle.h"
#include "gameplay/movement.h"
#include "shell/playstate.h"
#include "render/view.h"
#include "support/glcontext.h"
#include "support/scripted.h"

namespace {

class Objectives : public PlayTest {};

// Two hexagons, the top edge of room 0 glued to the bottom edge of room 1;
// the player in the middle of room 0 facing the top edge.
LevelState twoHexagons(bool even = true) {
    LevelState l = makeLevel({15, 15});
    glue(l, 0, 4, 1, 1, even);
    l.player.y = 0.5f;
    l.player.angle = 1.5707964f;
    l.player.scale = 0.5f;  // 0.03 a step: across the top edge on the 13th
    return l;
}

TEST_F(Objectives, VisitGoalInTheStartRoomNeedsLeavingAndComingBack) {
    LevelState l = twoHexagons();
    l.params.visit = true;
    l.params.goalRoom = 0;
    play.startLevel(l);
    play.continueInterlude();
    play.wait(5);
    play.hold(KeyUp, 20);  // through the top edge into room 1
    EXPECT_EQ(level.player.room, 1);
    EXPECT_EQ(play.finishes(), 0);
    play.hold(KeyDown, 25);  // back into room 0: won
    EXPECT_EQ(play.finishes(), 1);
    EXPECT_EQ(level.player.room, 0);
    EXPECT_EQ(gamestate, GS_CHAPTEROVER);
}

TEST_F(Objectives, VisitTestsHandednessAndSize) {
    // Crossing into goal room 1; an odd portal makes the player mirrored.
    const struct {
        bool oddPortal;
        float scale;  // unchanged by the crossing (edges of equal length)
        int goalOrient, goalScale, objectiveArg;
        bool wins;
    } cases[] = {
        {false, 1, -1, -1, 0, true},   {false, 1, 1, -1, 0, true},
        {false, 1, 0, -1, 0, false},   {true, 1, 0, -1, 0, true},
        {true, 1, 1, -1, 0, false},    {false, 1, -1, 6, 0, true},
        {false, 1, -1, 5, 0, false},   {false, 0.5f, -1, 5, 0, true},
        {false, 0.6f, -1, 5, 0, false}, {false, 1, -1, 5, 1, true},
        {false, 0.6f, -1, 5, 1, true}, {false, 0.5f, -1, 5, 1, false},
        {false, 0.6f, -1, 5, -1, true}, {false, 1, -1, 6, -1, false},
        {false, 0.7f, -1, 6, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "odd " << c.oddPortal << " scale " << c.scale
                                        << " orient " << c.goalOrient << " size "
                                        << c.goalScale << " arg " << c.objectiveArg);
        resetPlayGlobals();
        LevelState l = twoHexagons(!c.oddPortal);
        l.player.y = 0.8f;
        l.player.scale = c.scale;
        l.params.visit = true;
        l.params.goalRoom = 1;
        l.params.goalOrient = c.goalOrient;
        l.params.goalScale = c.goalScale;
        l.params.objectiveArg = c.objectiveArg;
        play.startLevel(l);
        gamestate = GS_PLAY;
        const int before = play.finishes();
        EXPECT_FALSE(CanMove(0, 0, 0.9f));
        EXPECT_EQ(level.player.room, 1);
        EXPECT_EQ(play.finishes() - before, c.wins ? 1 : 0);
    }
}

TEST_F(Objectives, ExploreCountsRoomsPerMode) {
    // Each visit is (room, parity, scale) as after a crossing; the player
    // starts in room 0 with parity true at scale 1 (class 3, side 0).
    struct Visit {
        int room;
        bool parity;
        float scale;
    };
    const struct {
        const char* mode;
        bool orient, scale;
        std::vector<Visit> visits;
        int counted;
    } cases[] = {
        {"neither", false, false,
         {{0, true, 1}, {0, false, 0.01f}, {1, true, 1}, {1, false, 0.2f}}, 1},
        {"orient", true, false,
         {{0, true, 1}, {0, true, 0.01f}, {0, false, 1}, {1, true, 1}, {1, true, 0.2f}}, 2},
        {"scale", false, true,
         {{0, true, 1}, {0, false, 1}, {0, true, 0.2f}, {1, true, 1}, {1, false, 1}}, 2},
        {"both", true, true,
         {{0, true, 1}, {0, false, 1}, {0, true, 0.2f}, {0, false, 0.2f}, {1, true, 1},
          {1, true, 1}},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        resetPlayGlobals();
        LevelState l = makeLevel({15, 15});
        l.params.explore = true;
        l.params.exploreCount = 10;
        l.params.exploreOrient = c.orient;
        l.params.exploreScale = c.scale;
        play.startLevel(l);
        gamestate = GS_PLAY;
        EXPECT_EQ(level.params.exploreBoth, c.orient && c.scale);
        EXPECT_TRUE(level.visited[0][3][0]);  // the start room, as the player stands in it
        EXPECT_EQ(level.params.exploreCount, 10);
        for (const Visit& v : c.visits) {
            level.player.room = v.room;
            level.player.parity = v.parity;
            level.player.scale = v.scale;
            objectiveTestsAfterCrossing();
        }
        EXPECT_EQ(level.params.exploreCount, 10 - c.counted);
        EXPECT_EQ(play.finishes(), 0);
    }
}

TEST_F(Objectives, ExploreWinsAtTheFirstNewRoomWhenNothingIsLeftToCount) {
    for (int count : {1, 0, -3}) {
        SCOPED_TRACE(count);
        resetPlayGlobals();
        LevelState l = twoHexagons();
        l.params.explore = true;
        l.params.exploreCount = count;
        play.startLevel(l);
        EXPECT_EQ(gamestate, GS_INTERLUDE);
        play.continueInterlude();
        const int before = play.finishes();
        play.wait(3);
        EXPECT_EQ(play.finishes(), before);
        play.hold(KeyUp, 20);
        EXPECT_EQ(play.finishes(), before + 1);
        EXPECT_EQ(level.player.room, 1);
    }
}

TEST_F(Objectives, ExploreWhileEditingMarksButDoesNotCount) {
    editorenabled = true;
    LevelState l = twoHexagons();
    l.params.explore = true;
    l.params.exploreCount = 1;
    play.startLevel(l);
    EXPECT_EQ(gamestate, GS_PLAY);
    play.hold(KeyUp, 20);
    EXPECT_EQ(level.player.room, 1);
    EXPECT_TRUE(level.visited[1][3][0]);
    EXPECT_EQ(level.params.exploreCount, 1);
}

TEST_F(Objectives, TimerRunsOnlyInPlay) {
    // A timer of 1 is won in the first frame of play, not on the interlude.
    LevelState l = makeLevel({15});
    l.params.timer = true;
    l.params.objectiveArg = 1;
    play.startLevel(l);
    play.wait(10);  // the interlude
    EXPECT_EQ(level.params.objectiveArg, 1);
    EXPECT_EQ(play.finishes(), 0);
    play.continueInterlude();
    play.frame();
    EXPECT_EQ(play.finishes(), 1);
    EXPECT_EQ(gamestate, GS_CHAPTEROVER);

    // Opened from the editor, and while editing, it does not run at all.
    resetPlayGlobals();
    editorenabled = true;
    l.params.objectiveArg = 3;
    play.startLevel(l);
    play.wait(10);
    EXPECT_EQ(level.params.objectiveArg, 3);

    // Testing the level with the editor switched off, it runs but cannot win.
    editmode = false;
    play.wait(5);
    EXPECT_EQ(level.params.objectiveArg, -2);
    EXPECT_EQ(play.finishes(), 1);
}

TEST_F(Objectives, MirrorObjective) {
    // Room 0: its top edge a mirror (odd, glued to itself), its bottom edge
    // an even portal to room 1.
    const struct {
        const char* name;
        int objectiveArg;
        float tx, ty;
        bool wins;
        int room;
    } cases[] = {
        {"mirror wins", 0, 0, 0.9f, true, 0},
        {"mirror wins under nomove", 5, 0, 0.9f, true, 0},
        {"move lets a portal through", 0, 0, -0.9f, false, 1},
        {"nomove refuses a portal", 5, 0, -0.9f, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayGlobals();
        LevelState l = makeLevel({15, 15});
        glue(l, 0, 4, 0, 4, false);
        glue(l, 0, 1, 1, 4, true);
        l.params.mirror = true;
        l.params.objectiveArg = c.objectiveArg;
        play.startLevel(l);
        gamestate = GS_PLAY;
        const int before = play.finishes();
        EXPECT_FALSE(CanMove(0, c.tx, c.ty));
        EXPECT_EQ(play.finishes() - before, c.wins ? 1 : 0);
        EXPECT_EQ(level.player.room, c.room);
        EXPECT_TRUE(level.player.parity);  // the mirror is never crossed
    }
}

// Fills both buffers with magenta, so that the front buffer shows whether a
// frame has been presented since.
void paintBothBuffers() {
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapBuffers();
    glClear(GL_COLOR_BUFFER_BIT);
}

bool framePresented() {
    glFinish();
    glReadBuffer(GL_FRONT);
    std::vector<float> px((size_t)SCREEN_WIDTH * SCREEN_HEIGHT * 3);
    glReadPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GL_RGB, GL_FLOAT, px.data());
    glReadBuffer(GL_BACK);
    for (size_t i = 0; i < px.size(); i += 3)
        if (!near(RGB{px[i], px[i + 1], px[i + 2]}, RGB{1, 0, 1})) return true;
    return false;
}

TEST_F(Objectives, VisitAndExploreWinsPresentTheirFrameAndMirrorWinsDoNot) {
    // Opened from the editor and tested with the editor off: the objective
    // tests run but finishing does nothing, so nothing else is drawn.
    const struct {
        const char* name;
        bool visit, explore, mirror;
        bool presented;
    } cases[] = {
        {"visit", true, false, false, true},
        {"explore", false, true, false, true},
        {"mirror", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayGlobals();
        editorenabled = true;
        LevelState l = makeLevel({15, 15});
        glue(l, 0, 4, 0, 4, false);  // a mirror at the top
        glue(l, 0, 1, 1, 4, true);   // room 1 below
        l.params.visit = c.visit;
        l.params.goalRoom = 1;
        l.params.explore = c.explore;
        l.params.exploreCount = 1;
        l.params.mirror = c.mirror;
        play.startLevel(l);
        editmode = false;

        paintBothBuffers();
        ASSERT_FALSE(framePresented());
        EXPECT_FALSE(CanMove(0, 0, c.mirror ? 0.9f : -0.9f));
        EXPECT_EQ(framePresented(), c.presented);
        EXPECT_EQ(level.player.room, c.mirror ? 0 : 1);
    }
}

}  // namespace
