// "Show me" in the real game, by keys: with the shipped settings, H on a
// shipped level, installed with its route as the build installs them, starts
// the level again and plays its route to the level's win.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "progress/savegame.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/menuwalk.h"

namespace {

const std::string Content = LUMENFOLD_CONTENT_DIR;
const std::string Chapter = "1-first-steps";
const int Shown = 5;  // a level of five rooms passed in five seconds

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The progress flags of the save file, chapter by chapter, one byte each.
std::string saveFlags(const TempGameFolder& folder) {
    std::string bytes = folder.exists("settings/savedata.bin") ? folder.readFile("settings/savedata.bin") : "";
    return bytes.size() >= 119 ? bytes.substr(bytes.size() - 119) : std::string();
}

// Waits for text on the first line of an interlude page, where the trembling
// prelude starts it, one screenshot a look.
bool waitText(const GameProcess& game) {
    return GameProcess::waitFor([&] {
        const Screenshot shot = game.screenshot();
        const WindowGeometry& g = game.geometry;
        const int y = (int)((1 - 0.88f) * 0.5f * g.height);
        for (int x = (int)(0.025f * g.width); x < g.width / 2; ++x)
            if (near(shot.at(g.x + x, g.y + y), grey(255), 40)) return true;
        return false;
    });
}

bool levelDone(const TempGameFolder& folder, int n) {
    const std::string flags = saveFlags(folder);
    return flags.size() > (size_t)n && flags[n] == 1;
}

TEST(ShowMeEndToEnd, HOnAShippedLevelPlaysItsRouteToTheWin) {
    // The shipped settings, but the prelude trembling where waitText looks.
    TempGameFolder folder(readAll(LUMENFOLD_SOURCE_DIR "/data/settings/config.txt") + "\ncleartext = false\n");
    // The first chapter and its routes, as installed.
    for (int n = 0; n < 9; ++n) {
        const std::string level = "chapters/" + Chapter + "/" + std::to_string(n) + ".dat";
        const std::string route = "routes/" + Chapter + "/" + std::to_string(n) + ".route";
        folder.copyFile(Content + "/" + level, level);
        folder.copyFile(Content + "/" + route, route);
    }
    // The levels before it done, so that it can be chosen.
    {
        ScopedChdir in(folder.root);
        loadsavedata();
        for (int n = 0; n < Shown; ++n) savedata.completed[0][n] = true;
        savesavedata();
    }
    ASSERT_TRUE(levelDone(folder, Shown - 1));

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toFirstLevelList(game, false));
    for (int n = 0; n < Shown; ++n) game.key("Down");
    ASSERT_TRUE(waitColour(game, rowBoxX(0.09f), rowBoxY(Shown), grey(77))) << "level " << Shown << " chosen";
    game.key("Return");
    // The list fades out, then the level's text comes on its first line.
    ASSERT_TRUE(GameProcess::waitFor([&] { return !near(at(game, rowBoxX(0.09f), rowBoxY(Shown)), grey(77)); }));
    ASSERT_TRUE(waitText(game)) << "prelude";
    game.key("space");

    // In play, a second of standing still wins nothing.
    GameProcess::waitFor([] { return false; }, 1.0);
    EXPECT_FALSE(levelDone(folder, Shown));

    // H: the level starts again and its route wins it, with no key of ours.
    game.key("h");
    EXPECT_TRUE(GameProcess::waitFor([&] { return levelDone(folder, Shown); }, 60)) << game.err();
    EXPECT_FALSE(levelDone(folder, Shown + 1));

    // The win fades out into the next level; a quit asked for during that
    // fade is kept for when it ends, so one request is enough (a second one
    // could arrive after the game has handed signals back, and kill it).
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

}  // namespace
