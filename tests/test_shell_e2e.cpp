// The real game binary in a temporary game folder, on its own X server.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/e2e.h"
#include "support/gamefolder.h"

namespace {

struct WindowCase {
    int width, height;
};

class GameWindow : public ::testing::TestWithParam<WindowCase> {};

// Opens a window of the configured size captioned "Lumenfold"; SIGTERM is a
// quit request: the game fades out and exits normally.
TEST_P(GameWindow, OpensCaptionedWindowAndQuitsOnSigterm) {
    TempGameFolder folder(configText(GetParam().width, GetParam().height));
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    EXPECT_EQ(game.windowCaption(), "Lumenfold");
    EXPECT_EQ(game.geometry.width, GetParam().width);
    EXPECT_EQ(game.geometry.height, GetParam().height);
    EXPECT_EQ(game.geometry.width * 3, game.geometry.height * 4);  // 4:3
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_EQ(game.err(), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameWindow, ::testing::Values(WindowCase{640, 480}, WindowCase{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Escape skips the intro, and Escape on the main menu quits through the fade.
TEST(GameKeys, EscapeSkipsIntroThenQuitsFromMainMenu) {
    TempGameFolder folder;
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    int presses = 0;
    EXPECT_TRUE(GameProcess::waitFor(
        [&] {
            if (!game.running()) return true;
            game.key("Escape");
            ++presses;
            return false;
        },
        60, 0.5));
    EXPECT_GE(presses, 2);  // one for the intro, one for the menu
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

struct StartFailure {
    const char* name;
    const char* config;  // nullptr: no settings file
    const char* stderrStart;
};

class GameStartFailure : public ::testing::TestWithParam<StartFailure> {};

TEST_P(GameStartFailure, PrintsMessageAndExitsWithOne) {
    const StartFailure& c = GetParam();
    TempGameFolder folder(c.config ? c.config : "", false);
    if (!c.config) folder.remove("settings/config.txt");
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.waitExit(), 1);
    EXPECT_EQ(game.err().rfind(c.stderrStart, 0), 0u) << game.err();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartFailure,
    ::testing::Values(
        StartFailure{"missing_config", nullptr, "Couldn't load file: cannot open settings/config.txt"},
        StartFailure{"config_syntax_error", "screenwidth = = 1", "Couldn't load file: settings/config.txt:1:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameFolderChoice, MissingDataFolderIsReportedWithStatusOne) {
    TempGameFolder folder(configText(), false);
    GameProcess game(folder);
    ASSERT_TRUE(game.start({"LUMENFOLD_DATA=" + folder.path("nowhere")}));
    EXPECT_EQ(game.waitExit(), 1);
    EXPECT_NE(game.err().find(folder.path("nowhere")), std::string::npos) << game.err();
}

TEST(GameFolderChoice, CreatesMissingCustomFolder) {
    TempGameFolder folder;
    folder.remove("custom");
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("custom")));
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0);
}

// An installed copy finds its settings next to the executable when
// LUMENFOLD_DATA is not set.
TEST(GameFolderChoice, UsesTheExecutablesFolderWhenItHoldsSettings) {
    TempGameFolder folder(configText(800, 600));
    folder.remove("custom");
    folder.copyFile(LUMENFOLD_BUILD_DIR "/lumenfold", "lumenfold");
    std::filesystem::permissions(folder.path("lumenfold"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    GameProcess game(folder, folder.path("lumenfold"));
    ASSERT_TRUE(game.start({"LUMENFOLD_DATA="}));
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    EXPECT_EQ(game.geometry.width, 800);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("custom")));
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
