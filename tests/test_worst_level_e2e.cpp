// The worst level there is for the drawing limits, in the real game at the
// largest maxdepth its settings accept: one ten-sided room with a mirror on
// every side, each copy opening onto nine more. Play still answers Escape and
// a quit request. How long its frames take is measured by
// bench_renderer --worst; the bound here is only a generous one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "level/readwrite.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/menuwalk.h"
#include "support/scripted.h"

namespace {

const double ANSWER_SECONDS = 10;

struct Case {
    const char* name;
    bool escape;  // Escape in play; otherwise a quit request (SIGTERM)
};

class WorstLevel : public ::testing::TestWithParam<Case> {};

TEST_P(WorstLevel, PlayAnswersAtTheLargestMaxdepth) {
    const Case& c = GetParam();
    // Far past the range: the game draws with the largest maxdepth it accepts.
    TempGameFolder folder(configText(W, H, false, 16777216, 50));
    folder.addChapter("alpha");
    LevelState l = makeLevel({31});
    for (int j = 0; j < 10; ++j) glue(l, 0, j, 0, j, false);
    l.player.scale = 0.2f;
    l.player.angle = 1.5707964f;
    l.colours.edgeTransparency = l.colours.roomTransparency = l.colours.entityTransparency = true;
    l.params.timer = true;
    l.params.objectiveArg = 100000;
    writelevel(folder.path("chapters/alpha/0.dat").c_str(), l);

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toPlayOfFirstLevel(game));
    // The player's own room, grey, round the centre of the window.
    ASSERT_TRUE(GameProcess::waitFor([&] { return !near(at(game, 0.05f, -0.1f), grey(0), 12); }, 60)) << "play";
    EXPECT_NE(game.err().find("maxdepth 16777216 is out of range (0 to 2000 at 640 by 480); using 2000"),
              std::string::npos)
        << game.err();

    const auto asked = std::chrono::steady_clock::now();
    if (c.escape) {
        game.key("Escape");
        EXPECT_TRUE(waitColour(game, rowBoxX(0.09f), rowBoxY(0), grey(77)) &&
                    std::chrono::steady_clock::now() - asked < std::chrono::duration<double>(ANSWER_SECONDS))
            << "the level list again";
        game.terminate();
        EXPECT_EQ(game.waitExit(), 0) << game.err();
    } else {
        game.terminate();
        EXPECT_EQ(game.waitExit(ANSWER_SECONDS), 0) << game.err();
    }
}

const Case CASES[] = {
    {"escape", true},
    {"quit_request", false},
};

INSTANTIATE_TEST_SUITE_P(Keys, WorstLevel, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
