// The play keys of the quickkeys setting: R restarts, P pauses, T shows the
// level's text again, and leaving a level leaves the list's cursor on it. With
// the setting off the keys do nothing.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "gameplay/lifecycle.h"
#include "level/entitytypes.h"
#include "progress/titlestate.h"
#include "shell/playstate.h"
#include "support/scripted.h"

namespace {

// Two rooms side by side, an explore level of two rooms, an entity that moves.
LevelState twoRooms() {
    LevelState l = makeLevel({0, 0});
    glue(l, 0, 0, 1, 2);
    l.params.explore = true;
    l.params.exploreCount = 2;
    l.player.scale = 0.2f;
    l.player.angle = 0.78539819f;  // towards the middle of edge 0
    placeEntity(l, 1, 2, 0.01f, 0.5f, 0.5f);
    l.text = "two rooms";
    return l;
}

class QuickKeys : public PlayTest {
protected:
    QuickKeys() { QUICKKEYS = true; }
    ~QuickKeys() override {
        QUICKKEYS = false;
        paused = false;
    }
    void start(int levelIndex = 2) {
        for (int k = 0; k <= levelIndex; ++k) folder.writeLevel("keys", k, twoRooms());
        ASSERT_TRUE(play.startChapter("keys", levelIndex + 1, levelIndex));
        play.continueInterlude();
        ASSERT_EQ(gamestate, GS_PLAY);
    }
    void tap(int sym) {
        play.key(sym, true);
        play.key(sym, false);
    }
};

}  // namespace

TEST_F(QuickKeys, RStartsTheLevelAgainFromItsInterlude) {
    start();
    play.hold(KeyUp, 10);
    ASSERT_NE(level.player.x, 0.0f);
    tap(SDLK_r);
    EXPECT_EQ(play.restarts(), 1);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(level.player.x, 0.0f);
    EXPECT_EQ(level.player.y, 0.0f);
}

TEST_F(QuickKeys, PStopsEverythingUntilPressedAgain) {
    start();
    const PlayerPos before = level.player;
    tap(SDLK_p);
    ASSERT_TRUE(paused);
    play.hold(KeyUp | KeyLeft, 30);
    EXPECT_EQ(level.player.x, before.x);
    EXPECT_EQ(level.player.y, before.y);
    EXPECT_EQ(level.player.angle, before.angle);
    tap(SDLK_p);
    play.hold(KeyUp, 5);
    EXPECT_NE(level.player.x, before.x);
}

// Pause stops everything, not only the player: on a survival level with a
// follower in the player's own room, nothing moves, counts down, catches or
// wins while paused; unpaused, the follower catches at once.
TEST_F(QuickKeys, PauseStopsTheTimerAndAFollowerInThePlayersRoom) {
    LevelState l = makeLevel({0});
    l.params.timer = true;
    l.params.objectiveArg = 40;
    l.player.scale = 0.2f;
    placeEntity(l, 0, Mover, 0.05f, 0.3f, 0.0f);
    l.text = "hold on";
    folder.writeLevel("still", 0, l);
    ASSERT_TRUE(play.startChapter("still", 1, 0));
    play.continueInterlude();
    ASSERT_EQ(gamestate, GS_PLAY);
    tap(SDLK_p);
    ASSERT_TRUE(paused);
    const Entity follower = level.entityData.entities[0];
    const int timeLeft = level.params.objectiveArg;
    play.hold(KeyUp, 120);
    EXPECT_EQ(play.finishes(), 0) << "won while paused";
    EXPECT_EQ(play.restarts(), 0) << "caught while paused";
    EXPECT_EQ(level.params.objectiveArg, timeLeft) << "the timer ran while paused";
    EXPECT_EQ(level.entityData.entities[0].x, follower.x);
    EXPECT_EQ(level.entityData.entities[0].y, follower.y);
    EXPECT_EQ(level.entityData.entities[0].angle, follower.angle);
    tap(SDLK_p);
    play.wait(30);
    EXPECT_EQ(play.restarts() + play.finishes(), 1) << "unpaused, the level goes on";
}

TEST_F(QuickKeys, TShowsTheTextAndSpaceGoesBackWithNothingReset) {
    start();
    play.hold(KeyUp, 20);  // into room 1: explored
    ASSERT_EQ(level.player.room, 1);
    const int count = level.params.exploreCount;
    const PlayerPos before = level.player;
    tap(SDLK_t);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    play.frame();
    play.continueInterlude();
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_EQ(play.restarts(), 0);
    EXPECT_EQ(level.params.exploreCount, count);
    EXPECT_EQ(level.player.room, before.room);
    EXPECT_EQ(level.player.x, before.x);
    EXPECT_EQ(level.player.y, before.y);
}

TEST_F(QuickKeys, LeavingPutsTheListCursorOnTheLevelLeft) {
    start(2);
    curtitleselection3 = 0;
    tap(SDLK_ESCAPE);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_EQ(curtitleselection3, 2);
}

TEST_F(QuickKeys, WithoutTheSettingTheKeysDoNothing) {
    start(2);
    QUICKKEYS = false;
    play.hold(KeyUp, 5);
    const PlayerPos before = level.player;
    for (int sym : {SDLK_r, SDLK_p, SDLK_t}) tap(sym);
    EXPECT_EQ(play.restarts(), 0);
    EXPECT_FALSE(paused);
    EXPECT_EQ(gamestate, GS_PLAY);
    play.hold(KeyUp, 1);
    EXPECT_NE(level.player.x, before.x);
    curtitleselection3 = 0;
    tap(SDLK_ESCAPE);
    EXPECT_EQ(curtitleselection3, 0);
}
