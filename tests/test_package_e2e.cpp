// The game as a player gets it from the Debian package: unpacked into a
// scratch root (tools/check-package.sh, the Package test), started by its
// installed path with an empty home, driven by keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/menuwalk.h"

namespace fs = std::filesystem;

namespace {

const std::string Root = LUMENFOLD_BUILD_DIR "/package/root";
const std::string Share = Root + "/usr/share/lumenfold";
const std::string Game = Root + "/usr/games/lumenfold";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every entry under the share folder with its content (or link target).
std::map<std::string, std::string> snapshot(const std::string& dir) {
    std::map<std::string, std::string> m;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
        std::string rel = fs::relative(e.path(), dir).string();
        if (e.is_symlink()) m[rel] = "link:" + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file()) m[rel] = readAll(e.path());
        else m[rel] = "dir";
    }
    return m;
}

class InstalledPackage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Game)) GTEST_SKIP() << "no unpacked package at " << Root << " (the Package test makes it)";
        shareBefore = snapshot(Share);
    }
    void TearDown() override {
        if (!IsSkipped()) EXPECT_TRUE(snapshot(Share) == shareBefore) << "the share folder was written";
    }
    std::vector<std::string> env(const std::string& home) const {
        return {"LUMENFOLD_DATA=", "XDG_DATA_HOME=", "HOME=" + home};
    }
    // Opens level 0 of the first shipped chapter, passes its text and walks
    // up until the game moves on (the level is won) or time runs out.
    static bool winFirstLevel(GameProcess& game, const std::function<bool()>& won) {
        if (!toFirstLevelList(game, false)) return false;
        game.key("Return");
        for (int attempt = 0; attempt < 6; ++attempt) {
            GameProcess::waitFor([] { return false; }, 1.5);  // the fade, then the text
            game.key("space");
            game.keyDown("Up");
            bool done = GameProcess::waitFor(won, 8);
            game.keyUp("Up");
            if (done) {
                // Let the fade to the next level end first.
                GameProcess::waitFor([] { return false; }, 2.5);
                return true;
            }
        }
        return false;
    }
    TempGameFolder scratch{configText(), false};
    std::map<std::string, std::string> shareBefore;
};

TEST_F(InstalledPackage, EachHomeKeepsItsOwnProgressAndNothingIsWrittenToShare) {
    const std::string home1 = scratch.path("home1"), home2 = scratch.path("home2");
    fs::create_directories(home1);
    fs::create_directories(home2);
    const std::string player1 = home1 + "/.local/share/lumenfold";
    const std::string save1 = player1 + "/settings/savedata.bin";
    {
        GameProcess game(scratch, Game);
        ASSERT_TRUE(game.start(env(home1)));
        ASSERT_TRUE(winFirstLevel(game, [&] { return fs::exists(save1); })) << game.err();
        game.terminate();
        EXPECT_EQ(game.waitExit(), 0) << game.err();
    }
    // The player's folder: the shipped settings copied, custom/, the shipped
    // folders reached by links.
    EXPECT_EQ(readAll(player1 + "/settings/config.txt"), readAll(Share + "/settings/config.txt"));
    EXPECT_TRUE(fs::is_directory(player1 + "/custom"));
    for (const char* name : {"chapters", "routes", "ogg", "wav"}) {
        ASSERT_TRUE(fs::is_symlink(player1 + "/" + name)) << name;
        EXPECT_TRUE(fs::equivalent(player1 + "/" + name, Share + "/" + name)) << name;
    }
    const std::string progress = readAll(save1);

    // A second player starts with nothing done: level 1 of the chapter is locked.
    {
        GameProcess game(scratch, Game);
        ASSERT_TRUE(game.start(env(home2)));
        ASSERT_TRUE(toFirstLevelList(game, false));
        EXPECT_TRUE(near(at(game, rowBoxX(0.09f), rowBoxY(1)), grey(0))) << "level 1 locked";
        game.terminate();
        EXPECT_EQ(game.waitExit(), 0) << game.err();
    }
    EXPECT_FALSE(fs::exists(home2 + "/.local/share/lumenfold/settings/savedata.bin"));
    // The first finds level 1 open, and its save and settings as they were.
    {
        GameProcess game(scratch, Game);
        ASSERT_TRUE(game.start(env(home1)));
        ASSERT_TRUE(toFirstLevelList(game, false));
        EXPECT_FALSE(near(at(game, rowBoxX(0.09f), rowBoxY(1)), grey(0))) << "level 1 open";
        game.terminate();
        EXPECT_EQ(game.waitExit(), 0) << game.err();
    }
    EXPECT_EQ(readAll(save1), progress);
}

// A home the game cannot write in: it says so, plays from the share folder,
// and keeps the progress in memory only.
TEST_F(InstalledPackage, AnUnwritableHomeStillPlaysWithoutSaving) {
    const std::string home = scratch.path("home-is-a-file");
    scratch.writeFile("home-is-a-file", "not a folder\n");
    GameProcess game(scratch, Game);
    ASSERT_TRUE(game.start(env(home)));
    ASSERT_TRUE(winFirstLevel(game, [&] { return game.err().find("progress not saved") != std::string::npos; }))
        << game.err();
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_NE(game.err().find("cannot create " + home), std::string::npos) << game.err();
    EXPECT_NE(game.err().find("without saving"), std::string::npos) << game.err();
}

// A player's folder with a file named custom (custom/ cannot be made): the
// game still plays in it, with the player's own settings and progress, writes
// nothing, and says why on the screen, not only on standard error.
TEST_F(InstalledPackage, AFolderThatCannotBeWrittenIsStillThePlayers) {
    const std::string home = scratch.path("home");
    const std::string player = home + "/.local/share/lumenfold";
    fs::create_directories(player + "/settings");
    // The player's own settings, told apart from the shipped ones by what
    // they say when they run.
    scratch.writeFile("home/.local/share/lumenfold/settings/config.txt", configText() + "error('mine')\n");
    scratch.writeFile("home/.local/share/lumenfold/custom", "not a folder\n");
    // Progress: a run in another home finishes level 0 of the first chapter;
    // its save file is the player's.
    {
        GameProcess game(scratch, Game);
        const std::string home1 = scratch.path("home1");
        fs::create_directories(home1);
        ASSERT_TRUE(game.start(env(home1)));
        ASSERT_TRUE(winFirstLevel(game, [&] { return fs::exists(home1 + "/.local/share/lumenfold/settings/savedata.bin"); }))
            << game.err();
        game.terminate();
        EXPECT_EQ(game.waitExit(), 0) << game.err();
        fs::copy_file(home1 + "/.local/share/lumenfold/settings/savedata.bin", player + "/settings/savedata.bin");
    }
    // The links to the shipped folders, as an earlier start made them.
    for (const char* name : {"chapters", "routes", "ogg", "wav"})
        fs::create_symlink(Share + "/" + name, player + "/" + name);
    const auto before = snapshot(player);

    GameProcess game(scratch, Game);
    ASSERT_TRUE(game.start(env(home)));
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    EXPECT_NE(game.err().find("settings/config.txt:6: mine"), std::string::npos) << "the player's settings";
    // The reason, on stderr and standing at the foot of the title screen.
    EXPECT_NE(game.err().find("progress is not saved: cannot create " + player + "/custom"), std::string::npos)
        << game.err();
    ASSERT_TRUE(toFirstLevelList(game, false));
    EXPECT_FALSE(near(at(game, rowBoxX(0.09f), rowBoxY(1)), grey(0))) << "the player's progress: level 1 open";
    bool noticeShown = false;
    Screenshot shot = game.screenshot();
    for (int y = game.geometry.y + game.geometry.height - 60; y < game.geometry.y + game.geometry.height; ++y)
        for (int x = game.geometry.x; x < game.geometry.x + game.geometry.width; ++x) {
            ScreenColour c = shot.at(x, y);
            if (c.r > 200 && c.g > 170 && c.b < 160) noticeShown = true;
        }
    EXPECT_TRUE(noticeShown) << "the reason is drawn on the title screen";
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_TRUE(snapshot(player) == before) << "the player's folder was written";
}

// The installed binary copied anywhere without its share folder refuses to
// start and names the folder it misses; it never falls back to the tree it
// was built in.
TEST_F(InstalledPackage, TheBinaryCopiedAloneRefusesToStart) {
    fs::create_directories(scratch.path("alone"));
    fs::copy_file(Game, scratch.path("alone/lumenfold"));
    GameProcess game(scratch, scratch.path("alone/lumenfold"));
    ASSERT_TRUE(game.start(env(scratch.path("home"))));
    EXPECT_EQ(game.waitExit(30), 1);
    EXPECT_NE(game.err().find("shared folder " + scratch.path("alone") + "/../share/lumenfold"), std::string::npos)
        << game.err();
    EXPECT_FALSE(fs::exists(scratch.path("home")));
}

}  // namespace
