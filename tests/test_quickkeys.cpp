// The play keys of the quickkeys setting: R restarts, P pauses, T shows the
// level's text again, H shows the level's route, and leaving a level leaves
// the list's cursor on it. With the setting off the keys do nothing.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "gameplay/lifecycle.h"
#include "level/entitytypes.h"
#include "gameplay/showroute.h"
#include "level/route.h"
#include "progress/titlestate.h"
#include "shell/notice.h"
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

// ---- H: "show me", the level's recorded route played in the game ----

namespace {

// The two rooms above with nothing in the way: the goal is the second,
// straight ahead.
LevelState visitNext() {
    LevelState l = twoRooms();
    l.entityData.entities[1] = Entity();
    l.params.explore = false;
    l.params.visit = true;
    l.params.goalRoom = 1;
    l.text = "show me";
    return l;
}

const char* const WinningRoute = "# stand, then walk to the goal\nwait 5\nup 20\n";

class ShowMe : public QuickKeys {
protected:
    // Level 0 of a shipped chapter "show" of two levels, its route beside the
    // chapters as the build installs it; in play.
    void startShown(const char* route, bool custom = false) {
        for (int k = 0; k < 2; ++k) folder.writeLevel("show", k, visitNext(), custom);
        if (route) folder.folder.writeFile("routes/show/0.route", route);
        ASSERT_TRUE(play.startChapter("show", 2, 0, custom));
        play.continueInterlude();
        ASSERT_EQ(gamestate, GS_PLAY);
        clearNotice();
    }
    // The frame of play, counted from the first, in which the level was won.
    int winningFrame(size_t from) {
        for (size_t i = from; i < play.records.size(); ++i)
            if (play.records[i].finishes > 0) return (int)(i - from) + 1;
        return -1;
    }
};

}  // namespace

TEST_F(ShowMe, HPlaysTheRouteFromTheStartToTheWin) {
    startShown(WinningRoute);
    // The route's own keys, by hand: the frame it wins in.
    Route route;
    std::string error;
    ASSERT_TRUE(parseRoute(WinningRoute, route, error)) << error;
    size_t from = play.records.size();
    for (const RouteStep& s : route.steps) play.hold(s.keys, s.frames);
    const int byHand = winningFrame(from);
    ASSERT_GT(byHand, 5);
    EXPECT_EQ(curlevel, 1);

    // Level 0 again, the player turned away and walked off: H starts it again
    // straight into play and the route wins it on the same frame.
    ASSERT_TRUE(play.startChapter("show", 2, 0, false));
    play.continueInterlude();
    const int finishes = play.finishes();
    play.hold(KeyLeft | KeyDown, 6);
    tap(SDLK_h);
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_TRUE(showingRoute());
    EXPECT_EQ(level.player.x, 0.0f);
    EXPECT_EQ(level.player.angle, 0.78539819f);
    from = play.records.size();
    play.wait(route.frames());
    size_t won = from;
    while (won < play.records.size() && play.records[won].finishes == finishes) ++won;
    ASSERT_LT(won, play.records.size()) << "not won";
    EXPECT_EQ((int)(won - from) + 1, byHand);
    EXPECT_EQ(curlevel, 1);
    EXPECT_FALSE(showingRoute());
}

TEST_F(ShowMe, AKeyPressedDuringTheShowStopsItAndTheLevelStartsAgain) {
    startShown(WinningRoute);
    play.key(SDLK_UP, true);  // held before the show: its release does not stop it
    tap(SDLK_h);
    const int restarts = play.restarts();
    play.wait(8);
    play.key(SDLK_UP, false);
    play.wait(1);
    ASSERT_TRUE(showingRoute());
    EXPECT_NE(level.player.x, 0.0f);  // walking by the route

    play.key(SDLK_LEFT, true);
    play.frame();
    EXPECT_TRUE(showingRoute());  // a press alone does not stop it
    play.key(SDLK_LEFT, false);
    EXPECT_FALSE(showingRoute());
    EXPECT_EQ(play.restarts(), restarts + 1);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(level.player.x, 0.0f);
    EXPECT_EQ(level.player.angle, 0.78539819f);  // Left never turned the player

    // The player's own level now: nothing moves without a key.
    play.continueInterlude();
    play.wait(30);
    EXPECT_EQ(level.player.x, 0.0f);
    EXPECT_EQ(play.finishes(), 0);
}

TEST_F(ShowMe, ARouteThatRunsOutGivesTheLevelBack) {
    startShown("wait 3\n");
    tap(SDLK_h);
    const int restarts = play.restarts();
    play.wait(3);
    EXPECT_TRUE(showingRoute());
    play.wait(1);
    EXPECT_FALSE(showingRoute());
    EXPECT_EQ(play.restarts(), restarts + 1);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(play.finishes(), 0);
}

// A level without a usable route says so on the notice line and play goes on
// untouched.
TEST_F(ShowMe, ALevelWithoutARouteSaysSo) {
    const struct {
        const char* name;
        const char* route;  // nullptr: no file
        bool custom;
        const char* notice;
    } cases[] = {
        {"no route file", nullptr, false, "no route is recorded for this level"},
        {"a custom level", WinningRoute, true, "no route is recorded for this level"},
        {"a route that cannot be read", "wait 5\nup twenty\n", false, "the route of this level cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.folder.remove("routes");
        startShown(c.route, c.custom);
        play.hold(KeyUp, 3);
        const PlayerPos before = level.player;
        testing::internal::CaptureStderr();
        tap(SDLK_h);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(currentNotice(), c.notice);
        EXPECT_FALSE(showingRoute());
        EXPECT_EQ(play.restarts(), 0);
        EXPECT_EQ(gamestate, GS_PLAY);
        EXPECT_EQ(level.player.x, before.x);
        EXPECT_EQ(level.player.y, before.y);
        if (c.route && !c.custom) {
            EXPECT_NE(said.find("routes/show/0.route: line 2: "), std::string::npos) << said;
        }
    }
}

TEST_F(ShowMe, WithoutQuickkeysHDoesNothing) {
    startShown(WinningRoute);
    QUICKKEYS = false;
    play.hold(KeyUp, 3);
    const PlayerPos before = level.player;
    tap(SDLK_h);
    play.frame();
    EXPECT_FALSE(showingRoute());
    EXPECT_EQ(currentNotice(), "");
    EXPECT_EQ(play.restarts(), 0);
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_EQ(level.player.x, before.x);
    EXPECT_EQ(level.player.y, before.y);
}
