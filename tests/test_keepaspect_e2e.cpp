// The real game reads keepaspect from its settings file: in play, a square
// room whose corners reach the window's sides when stretched keeps its
// proportions instead, leaving the window's sides to the background.
#include <gtest/gtest.h>

#include <string>

#include "level/readwrite.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/scripted.h"

namespace {

const int W = 640, H = 480;

ScreenColour at(const GameProcess& game, float nx, float ny) {
    int x = (int)((nx + 1) * 0.5f * W), y = (int)((1 - ny) * 0.5f * H);
    return game.windowPixel(x < W ? x : W - 1, y < H ? y : H - 1);
}

bool waitColour(const GameProcess& game, float nx, float ny, ScreenColour want) {
    return GameProcess::waitFor([&] { return near(at(game, nx, ny), want, 12); }, 60);
}

bool waitNotColour(const GameProcess& game, float nx, float ny, ScreenColour unwanted) {
    return GameProcess::waitFor([&] { return !near(at(game, nx, ny), unwanted, 12); }, 60);
}

struct Case {
    const char* name;
    const char* keepaspect;  // the settings line, or "" for none
    bool stretched;          // the room reaches (0.85, 0) of the window
};

class KeepAspectGame : public ::testing::TestWithParam<Case> {};

TEST_P(KeepAspectGame, PlayViewFollowsTheSetting) {
    const Case& c = GetParam();
    TempGameFolder folder(configText(W, H) + "\n" + c.keepaspect + "\n");
    folder.addChapter("alpha");
    // One square room (corners at distance 1 on the axes), the player at its
    // centre at scale 1, and a timer long enough to look at it.
    LevelState l = makeLevel({0});
    l.params.timer = true;
    l.params.objectiveArg = 100000;
    writelevel(folder.path("chapters/alpha/0.dat").c_str(), l);

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    const ScreenColour black{0, 0, 0}, grey128{128, 128, 128};
    ASSERT_TRUE(waitColour(game, -0.45f, 0.4f, ScreenColour{178, 178, 178})) << "intro square";
    game.key("Escape");
    // The title's one-pixel line, which may fall on either side of a pixel boundary.
    ASSERT_TRUE(GameProcess::waitFor([&] {
        for (float dx : {-1.0f / W, 0.0f, 1.0f / W})
            if (near(at(game, 0.3f + 2 * dx, 0.9f), ScreenColour{255, 255, 255}, 12)) return true;
        return false;
    })) << "title line";
    game.key("space");
    ASSERT_TRUE(waitColour(game, 0.85f, -0.32f, grey128)) << "menu";
    game.key("space");
    ASSERT_TRUE(waitColour(game, 0.71f - 0.92f, 0.5f, ScreenColour{77, 77, 77})) << "chapter list";
    game.key("Right");
    ASSERT_TRUE(waitColour(game, 0.71f + 0.09f, 0.5f, ScreenColour{77, 77, 77})) << "level list";
    game.key("Return");
    ASSERT_TRUE(waitNotColour(game, -0.89f, 0.88f, black)) << "prelude";
    game.key("space");

    // In play: the room's centre and its top corner are where they always were.
    ASSERT_TRUE(waitNotColour(game, 0, 0.9f, black)) << "room up to its top corner";
    EXPECT_FALSE(near(at(game, 0.6f, 0), black));
    EXPECT_EQ(!near(at(game, 0.85f, 0), black), c.stretched) << game.err();
    EXPECT_EQ(!near(at(game, -0.85f, 0), black), c.stretched);
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_EQ(game.err(), "");
}

const Case CASES[] = {
    {"absent", "", true},
    {"off", "keepaspect = false", true},
    {"on", "keepaspect = true", false},
};

INSTANTIATE_TEST_SUITE_P(Settings, KeepAspectGame, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
