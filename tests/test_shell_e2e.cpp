// The real game binary in a temporary game folder, on its own X server.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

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
    if (!c.config || std::string(c.name) == "config_fifo") folder.remove("settings/config.txt");
    if (std::string(c.name) == "config_fifo") ASSERT_EQ(mkfifo(folder.path("settings/config.txt").c_str(), 0644), 0);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.waitExit(30), 1);
    EXPECT_EQ(game.err().rfind(c.stderrStart, 0), 0u) << game.err();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartFailure,
    ::testing::Values(
        StartFailure{"missing_config", nullptr, "Couldn't load file: cannot open settings/config.txt"},
        StartFailure{"config_syntax_error", "screenwidth = = 1", "Couldn't load file: settings/config.txt:1:"},
        // Replaced by a FIFO below: refused at once instead of waited on.
        StartFailure{"config_fifo", "fifo",
                     "Couldn't load file: cannot open settings/config.txt: is a pipe (FIFO), not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the game meets at start that used to stop or hang it: it opens its
// window, says what it found (naming the file and the line), and a quit
// request (SIGTERM) ends it normally.
struct OddStart {
    const char* name;
    std::string configTail;                      // Lua after the five settings
    std::function<void(TempGameFolder&)> arrange;  // then this
    const char* said;                            // in its standard error
};

class GameStartsDespite : public ::testing::TestWithParam<OddStart> {};

TEST_P(GameStartsDespite, OpensItsWindowSaysWhyAndQuitsOnSigterm) {
    const OddStart& c = GetParam();
    TempGameFolder folder(configText() + c.configTail);
    if (c.arrange) c.arrange(folder);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow(30)) << game.err();
    EXPECT_EQ(game.geometry.width, 640) << "the settings before the fault are used";
    EXPECT_TRUE(GameProcess::waitFor([&] { return game.err().find(c.said) != std::string::npos; }, 10))
        << game.err();
    game.terminate();
    EXPECT_EQ(game.waitExit(30), 0) << game.err();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartsDespite,
    ::testing::Values(
        OddStart{"endless_loop", "while true do end\n", nullptr, "stopped after"},
        OddStart{"endless_loop_catching_its_stop",
                 "while true do pcall(function() while true do end end) end\n", nullptr, "stopped after"},
        OddStart{"runtime_error", "local t = nil\nt.x = 1\n", nullptr, "settings/config.txt:7: attempt to index"},
        OddStart{"save_file_fifo", "",
                 [](TempGameFolder& f) { ASSERT_EQ(mkfifo(f.path("settings/savedata.bin").c_str(), 0644), 0); },
                 "settings/savedata.bin cannot be read (is a pipe (FIFO), not a regular file)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Temporary files of saves killed mid-way (older than a few seconds) are
// removed on start, in the folders the game writes; nothing else is.
TEST(GameFolderChoice, StaleTemporariesAreRemovedOnStart) {
    TempGameFolder folder;
    folder.addChapter("mine", true);
    const std::vector<std::string> stale = {"settings/savedata.bin.tmp-a1B2c3", "settings/config.txt.tmp-ZZZZZZ",
                                            "custom/mine/0.dat.tmp-Q1w2E3"};
    const std::vector<std::string> kept = {"settings/savedata.bin.tmp-12345", "settings/notes.txt",
                                           "custom/mine/0.dat.tmp-Fresh1", "chapters/0.dat.tmp-Q1w2E3"};
    const struct timespec old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    for (const std::string& f : stale) {
        folder.writeFile(f, "half a save");
        ASSERT_EQ(utimensat(AT_FDCWD, folder.path(f).c_str(), old, 0), 0);
    }
    for (const std::string& f : kept) {
        folder.writeFile(f, "kept");
        if (f != "custom/mine/0.dat.tmp-Fresh1") ASSERT_EQ(utimensat(AT_FDCWD, folder.path(f).c_str(), old, 0), 0);
    }
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    for (const std::string& f : stale) EXPECT_FALSE(folder.exists(f)) << f;
    for (const std::string& f : kept) EXPECT_EQ(folder.readFile(f), "kept") << f;
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0);
}

// The binary holds no path of the machine that built it: copied alone, with
// no game folder beside it and none given, it names the folder it misses and
// stops, instead of running in the build tree.
TEST(GameFolderChoice, ABinaryCopiedAloneRefusesToStart) {
    TempGameFolder folder(configText(), false);
    std::filesystem::create_directories(folder.path("alone"));
    folder.copyFile(LUMENFOLD_BUILD_DIR "/lumenfold", "alone/lumenfold");
    std::filesystem::permissions(folder.path("alone/lumenfold"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    GameProcess game(folder, folder.path("alone/lumenfold"));
    ASSERT_TRUE(game.start({"LUMENFOLD_DATA=", "HOME=" + folder.path("home"), "XDG_DATA_HOME="}));
    EXPECT_EQ(game.waitExit(30), 1);
    EXPECT_NE(game.err().find("shared folder " + folder.path("alone") + "/../share/lumenfold"), std::string::npos)
        << game.err();
    EXPECT_FALSE(folder.exists("home")) << "nothing is made for a game that cannot start";
}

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

// A player's folder beside the shipped one (LUMENFOLD_SHARE): the shipped
// settings stand in only when the player has none; a player's settings file
// that cannot be used stops the start with its own message, as in a game
// folder, instead of being passed over for the shipped one.
TEST(GameFolderChoice, ThePlayersUnusableSettingsAreNeverPassedOver) {
    const struct {
        const char* name;
        std::function<void(TempGameFolder&)> spoil;  // the player's settings/config.txt
        const char* said;                             // nullptr: the game starts
    } cases[] = {
        {"missing", [](TempGameFolder& f) { f.remove("settings/config.txt"); }, nullptr},
        {"fifo",
         [](TempGameFolder& f) {
             f.remove("settings/config.txt");
             ASSERT_EQ(mkfifo(f.path("settings/config.txt").c_str(), 0644), 0);
         },
         "Couldn't load file: cannot open settings/config.txt: is a pipe (FIFO), not a regular file"},
        {"folder",
         [](TempGameFolder& f) {
             f.remove("settings/config.txt");
             std::filesystem::create_directories(f.path("settings/config.txt"));
         },
         "Couldn't load file: cannot open settings/config.txt: is a directory"},
    };
    TempGameFolder shipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempGameFolder player;
        c.spoil(player);
        GameProcess game(player);
        ASSERT_TRUE(game.start({"LUMENFOLD_SHARE=" + shipped.root}));
        if (c.said) {
            EXPECT_EQ(game.waitExit(30), 1);
            EXPECT_NE(game.err().find(c.said), std::string::npos) << game.err();
        } else {
            ASSERT_TRUE(game.waitForWindow()) << game.err();
            game.terminate();
            EXPECT_EQ(game.waitExit(), 0);
        }
    }
}

}  // namespace
