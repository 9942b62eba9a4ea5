// The player's folder of an installed game, made and mended on start: real
// folders under a temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/playerfolder.h"
#include "faultfs.h"
#include "support/gamefolder.h"

namespace fs = std::filesystem;

namespace {

class PlayerFolder : public ::testing::Test {
protected:
    PlayerFolder() {
        // A share folder as installed.
        tmp.writeFile("share/settings/config.txt", "screenwidth = 640\n");
        for (const char* d : {"share/chapters/one", "share/routes/one", "share/ogg", "share/wav"})
            fs::create_directories(tmp.path(d));
        tmp.remove("chapters");
        tmp.remove("custom");
        tmp.remove("settings");
        share = tmp.path("share");
        player = tmp.path("home/.local/share/lumenfold");
    }
    TempGameFolder tmp{configText(), false};
    std::string share, player;
};

TEST_F(PlayerFolder, FirstStartMakesTheFolderCopiesTheSettingsAndLinksTheShippedFolders) {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(preparePlayerFolder(player, share, true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_directory(player + "/custom"));
    EXPECT_EQ(tmp.readFile("home/.local/share/lumenfold/settings/config.txt"), "screenwidth = 640\n");
    for (const char* name : {"chapters", "routes", "ogg", "wav"}) {
        ASSERT_TRUE(fs::is_symlink(player + "/" + name)) << name;
        EXPECT_EQ(fs::read_symlink(player + "/" + name), fs::path(share + "/" + name));
    }
    EXPECT_TRUE(fs::is_directory(player + "/chapters/one"));
}

// A folder from an earlier start or an older version: what the player has is
// kept, what is missing is added, and a link to a share folder that moved
// (the game installed elsewhere before) is pointed at the new one.
TEST_F(PlayerFolder, AnOlderFolderIsKeptAndCompleted) {
    tmp.writeFile("home/.local/share/lumenfold/settings/config.txt", "screenwidth = 800\n");
    tmp.writeFile("home/.local/share/lumenfold/settings/savedata.bin", "progress");
    tmp.writeFile("home/.local/share/lumenfold/custom/mine/0.dat", "level");
    fs::create_directories(tmp.path("old-share/ogg"));
    fs::create_symlink(tmp.path("old-share/ogg"), player + "/ogg");
    fs::create_directories(player + "/wav");  // a folder of the player's own
    testing::internal::CaptureStderr();
    ASSERT_TRUE(preparePlayerFolder(player, share, true));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tmp.readFile("home/.local/share/lumenfold/settings/config.txt"), "screenwidth = 800\n");
    EXPECT_EQ(tmp.readFile("home/.local/share/lumenfold/settings/savedata.bin"), "progress");
    EXPECT_EQ(tmp.readFile("home/.local/share/lumenfold/custom/mine/0.dat"), "level");
    EXPECT_EQ(fs::read_symlink(player + "/chapters"), fs::path(share + "/chapters"));
    EXPECT_EQ(fs::read_symlink(player + "/ogg"), fs::path(share + "/ogg"));
    EXPECT_TRUE(fs::is_directory(player + "/wav") && !fs::is_symlink(player + "/wav"));
    EXPECT_NE(said.find(player + "/wav is not a link to " + share + "/wav"), std::string::npos) << said;
    // Nothing else is left behind by the link replacement.
    for (const fs::directory_entry& e : fs::directory_iterator(player))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST_F(PlayerFolder, AMissingShippedFolderIsNamed) {
    tmp.remove("share/ogg");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(preparePlayerFolder(player, share, true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the shipped folder " + share + "/ogg is missing"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::symlink_status(player + "/ogg")));
    EXPECT_TRUE(fs::is_symlink(player + "/chapters"));
}

// A home that is a file: nothing can be made under it, whoever runs the game.
TEST_F(PlayerFolder, AFolderThatCannotBeMadeIsReported) {
    tmp.writeFile("home", "a file\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(preparePlayerFolder(player, share, true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot create " + tmp.path("home/.local")), std::string::npos);
}

// A folder the game may not write in everywhere is still the player's: it is
// used (its settings, progress and chapters read), and the reason nothing may
// be written is given.
TEST_F(PlayerFolder, AFileNamedCustomLeavesTheRestInUse) {
    tmp.writeFile("home/.local/share/lumenfold/settings/savedata.bin", "progress");
    tmp.writeFile("home/.local/share/lumenfold/custom", "a file\n");
    testing::internal::CaptureStderr();
    PreparedFolder got = preparePlayerFolder(player, share, true);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(got.usable);
    EXPECT_FALSE(got);
    EXPECT_EQ(got.problem.rfind("cannot create " + player + "/custom: ", 0), 0u) << got.problem;
    EXPECT_NE(said.find(got.problem), std::string::npos) << said;
    EXPECT_EQ(tmp.readFile("home/.local/share/lumenfold/custom"), "a file\n");
    EXPECT_EQ(tmp.readFile("home/.local/share/lumenfold/settings/savedata.bin"), "progress");
    // What can still be made to play is made.
    EXPECT_TRUE(fs::is_symlink(player + "/chapters"));
}

TEST_F(PlayerFolder, AFolderThatCannotBeWrittenIsReadAsItIs) {
    tmp.writeFile("home/.local/share/lumenfold/settings/config.txt", "screenwidth = 800\n");
    fs::create_directories(player + "/custom/mine");
    for (const char* name : {"chapters", "ogg", "wav"}) fs::create_symlink(share + "/" + name, player + "/" + name);
    const auto before = faultfs::snapshot(player);
    PreparedFolder got;
    testing::internal::CaptureStderr();
    {
        ScopedChdir in(tmp.root);  // made readable to the unprivileged user
        faultfs::ReadOnlyTree readOnly(tmp.path("home"));
        got = preparePlayerFolder(player, share, true);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(got.usable);
    EXPECT_EQ(got.problem.rfind("cannot write in " + player, 0), 0u) << got.problem;
    EXPECT_EQ(faultfs::snapshot(player), before) << "nothing is written";
}

// A settings file that is a link to nowhere is the player's: it is left as it
// is, and the default is never written through it.
TEST_F(PlayerFolder, ADanglingSettingsLinkIsLeftAlone) {
    fs::create_directories(player + "/settings");
    const std::string target = tmp.path("elsewhere/config.txt");
    fs::create_symlink(target, player + "/settings/config.txt");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(preparePlayerFolder(player, share, true));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(fs::is_symlink(player + "/settings/config.txt"));
    EXPECT_EQ(fs::read_symlink(player + "/settings/config.txt"), fs::path(target));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    EXPECT_FALSE(fs::exists(tmp.path("elsewhere")));
}

TEST(PlayerFolderPath, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string want;
    } cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/lumenfold"},
        {"", "/home/p", "/home/p/.local/share/lumenfold"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/lumenfold"},  // relative: ignored
        {nullptr, "/home/q", "/home/q/.local/share/lumenfold"},
    };
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    for (const Case& c : cases) {
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(playerFolderPath(), c.want) << (c.xdg ? c.xdg : "(unset)");
    }
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
