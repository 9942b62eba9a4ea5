// The real game reads boldwalls from its settings file: in play, the wall of
// the player's room is one pixel wide without it and three with it at 640x480.
#include <gtest/gtest.h>

#include <string>

#include "level/readwrite.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/menuwalk.h"
#include "support/scripted.h"

namespace {

struct Case {
    const char* name;
    const char* setting;  // the settings line, or "" for none
    int wallPixels;
};

class BoldWallsGame : public ::testing::TestWithParam<Case> {};

TEST_P(BoldWallsGame, WallWidthFollowsTheSetting) {
    const Case& c = GetParam();
    TempGameFolder folder(configText(W, H) + "\n" + c.setting + "\n");
    folder.addChapter("alpha");
    // One tall room (shape 4: x from -1 to 1, y from -4 to 4), the player at
    // its centre heading up at scale 0.2, and a timer long enough to look.
    LevelState l = makeLevel({4});
    l.player.angle = 1.5707964f;
    l.player.scale = 0.2f;
    l.params.timer = true;
    l.params.objectiveArg = 100000;
    writelevel(folder.path("chapters/alpha/0.dat").c_str(), l);

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toPlayOfFirstLevel(game));
    // The right wall, x = 1, lies at 0.2 of the view's half-width right of the centre.
    ASSERT_TRUE(GameProcess::waitFor([&] { return !near(at(game, 0.1f, -0.3f), grey(0), 12); }, 60)) << "play";
    const Screenshot shot = game.screenshot();
    ASSERT_TRUE(shot.ok());
    const int wallX = (int)((0.2f + 1) * 0.5f * W), row = (int)((1 + 0.3f) * 0.5f * H);
    int run = 0;
    for (int x = wallX - 6; x <= wallX + 6; ++x)
        run += near(shot.at(game.geometry.x + x, game.geometry.y + row), grey(255), 12) ? 1 : 0;
    EXPECT_EQ(run, c.wallPixels);
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_EQ(game.err(), "");
}

const Case CASES[] = {
    {"absent", "", 1},
    {"off", "boldwalls = false", 1},
    {"on", "boldwalls = true", 3},
};

INSTANTIATE_TEST_SUITE_P(Settings, BoldWallsGame, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
