// Reading settings/config.txt: a Lua chunk whose globals are the settings.
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "shell/config.h"
#include "shell/settingsrange.h"
#include "shell/notice.h"
#include "support/gamefolder.h"

namespace {

struct ConfigCase {
    const char* name;
    const char* lua;
    int width, height;
    bool fullscreen;
    float maxdepth, maxrealdepth;
};

const ConfigCase kCases[] = {
    {"all_five", "screenwidth = 800\nscreenheight = 600\nfullscreen = false\nmaxdepth = 500\nmaxrealdepth = 50\n",
     800, 600, false, 500, 50},
    {"fullscreen_zero_is_true", "fullscreen = 0", 0, 0, true, 0, 0},
    {"fullscreen_true", "fullscreen = true", 0, 0, true, 0, 0},
    {"fullscreen_string_is_true", "fullscreen = 'no'", 0, 0, true, 0, 0},
    {"fullscreen_nil_is_false", "fullscreen = nil", 0, 0, false, 0, 0},
    {"truncates_toward_zero", "maxdepth = 7.9\nmaxrealdepth = -7.9\nscreenwidth = 640.99",
     640, 0, false, 7, -7},
    {"string_of_digits_is_a_number", "screenwidth = '1024'\nscreenheight = ' 768 '", 1024, 768, false, 0, 0},
    {"non_numeric_is_zero", "screenwidth = 'wide'\nscreenheight = {}\nmaxdepth = true", 0, 0, false, 0, 0},
    {"partial_file_leaves_rest_zero", "screenwidth = 800", 800, 0, false, 0, 0},
    {"empty_file", "", 0, 0, false, 0, 0},
    {"error_keeps_earlier_globals", "screenwidth = 1024\nerror('boom')\nscreenheight = 768",
     1024, 0, false, 0, 0},
    {"runtime_fault_keeps_earlier_globals", "fullscreen = 1\nmaxdepth = 12\nlocal t = nil; t.x = 1\nmaxrealdepth = 5",
     0, 0, true, 12, 0},
    {"computed_values", "screenwidth = 320 * 2\nscreenheight = screenwidth * 3 / 4\nmaxrealdepth = math.floor(10.5)",
     640, 480, false, 0, 10},
    {"huge_values_stay_in_range", "screenwidth = 1e300\nscreenheight = -1e300\nmaxdepth = 0/0",
     INT_MAX, INT_MIN, false, 0, 0},
};

class ConfigTable : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigTable, ReadsGlobalsWithLuaConversions) {
    const ConfigCase& c = GetParam();
    TempGameFolder folder(c.lua, false);
    ScopedChdir cd(folder.root);
    // Every read overwrites all five, whatever they held before.
    C_SCREEN_WIDTH = C_SCREEN_HEIGHT = 77;
    C_FULLSCREEN = !c.fullscreen;
    C_MAXDEPTH = C_MAXREALDEPTH = 77;
    load_config_vars();
    EXPECT_EQ(getscreenwidth(), c.width);
    EXPECT_EQ(getscreenheight(), c.height);
    EXPECT_EQ(getfullscreen(), c.fullscreen);
    EXPECT_EQ(getmaxdepth(), c.maxdepth);
    EXPECT_EQ(getmaxrealdepth(), c.maxrealdepth);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The optional keys: absent, they leave the game as it always was (no
// keepaspect, full volumes). A volume that is no number reads as NaN, for the
// range check to replace with a message.
struct OptionalCase {
    const char* name;
    const char* lua;
    bool keepaspect;
    float music, sound;  // NaN: read as not a number
};

const OptionalCase kOptional[] = {
    {"absent", "screenwidth = 640", false, 100, 100},
    {"all_set", "keepaspect = true\nmusicvolume = 50\nsoundvolume = 25.5", true, 50, 25.5f},
    {"keepaspect_false", "keepaspect = false", false, 100, 100},
    {"keepaspect_nil", "keepaspect = nil\nmusicvolume = nil", false, 100, 100},
    {"zero_volumes", "musicvolume = 0\nsoundvolume = 0", false, 0, 0},
    {"string_of_digits", "musicvolume = ' 40 '\nsoundvolume = '7.5'", false, 40, 7.5f},
    {"out_of_range_kept_for_the_check", "musicvolume = -5\nsoundvolume = 1e300", false, -5, INFINITY},
    {"not_numbers", "musicvolume = 'loud'\nsoundvolume = true", false, NAN, NAN},
    {"table_and_nan", "musicvolume = {}\nsoundvolume = 0/0", false, NAN, NAN},
    {"error_keeps_earlier", "keepaspect = true\nmusicvolume = 30\nerror('boom')\nsoundvolume = 3", true, 30, 100},
};

class OptionalKeys : public ::testing::TestWithParam<OptionalCase> {};

TEST_P(OptionalKeys, ReadWithDefaultsWhenAbsent) {
    const OptionalCase& c = GetParam();
    TempGameFolder folder(c.lua, false);
    ScopedChdir cd(folder.root);
    C_KEEPASPECT = !c.keepaspect;
    C_MUSICVOLUME = C_SOUNDVOLUME = 77;
    load_config_vars();
    EXPECT_EQ(getkeepaspect(), c.keepaspect);
    for (auto [got, want] : {std::pair{getmusicvolume(), c.music}, std::pair{getsoundvolume(), c.sound}}) {
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(got, want);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionalKeys, ::testing::ValuesIn(kOptional),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoadFailure {
    const char* name;
    const char* lua;  // nullptr: no settings file at all
    const char* message;
};

class ConfigLoadFailure : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(ConfigLoadFailure, PrintsLuaMessageAndExitsWithOne) {
    const LoadFailure& c = GetParam();
    TempGameFolder folder(c.lua ? c.lua : "", false);
    if (!c.lua || std::string(c.name) == "fifo" || std::string(c.name) == "folder")
        folder.remove("settings/config.txt");
    if (std::string(c.name) == "fifo") ASSERT_EQ(mkfifo(folder.path("settings/config.txt").c_str(), 0644), 0);
    if (std::string(c.name) == "folder") std::filesystem::create_directories(folder.path("settings/config.txt"));
    ScopedChdir cd(folder.root);
    EXPECT_EXIT(load_config_vars(), ::testing::ExitedWithCode(1), c.message);
}

// A settings file that runs too long (an endless loop, even one that catches
// its own stop) or takes too much memory is stopped with a message that says
// so; a run-time error is reported with its line. Either way the settings
// assigned before are used, and the start goes on.
TEST(ConfigBounds, RunawayAndFaultyChunksAreStoppedAndSaid) {
    struct Case {
        const char* name;
        const char* lua;
        const char* said;
    } cases[] = {
        {"endless loop", "screenwidth = 800\nwhile true do end\nscreenheight = 600", "stopped after 20 million steps"},
        {"endless loop catching its stop",
         "screenwidth = 800\nwhile true do pcall(function() while true do end end) end", "stopped after"},
        {"endless recursion caught",
         "screenwidth = 800\nlocal function f() pcall(f) f() end\nwhile true do pcall(f) end", "stopped after"},
        {"huge table", "screenwidth = 800\nlocal t = {}\nfor i = 1, 1e9 do t[i] = i end", "not enough memory"},
        {"run-time error", "screenwidth = 800\nlocal t = nil\nt.x = 1\nscreenheight = 600",
         "settings/config.txt:3: attempt to index"},
    };
    for (const Case& c : cases) {
        TempGameFolder folder(c.lua, false);
        ScopedChdir cd(folder.root);
        clearNotice();
        testing::internal::CaptureStderr();
        load_config_vars();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(C_SCREEN_WIDTH, 800) << c.name;
        EXPECT_EQ(C_SCREEN_HEIGHT, 0) << c.name;
        EXPECT_NE(currentNotice().find(c.said), std::string::npos) << c.name << ": " << currentNotice();
        EXPECT_NE(err.find(c.said), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
    }
}

// A player's folder with no settings of its own reads the shipped ones; any
// other trouble with the player's file (a FIFO, a folder, a syntax error) is
// said and stops the start as ever, never hidden by the shipped settings.
TEST(ConfigShipped, StandInOnlyForAMissingFile) {
    struct Case {
        const char* name;
        std::function<void(TempGameFolder&)> spoil;  // the player's settings/config.txt
        const char* message;                          // nullptr: the shipped settings are read
    };
    const Case cases[] = {
        {"missing", [](TempGameFolder& f) { f.remove("settings/config.txt"); }, nullptr},
        {"fifo",
         [](TempGameFolder& f) {
             f.remove("settings/config.txt");
             ASSERT_EQ(mkfifo(f.path("settings/config.txt").c_str(), 0644), 0);
         },
         "cannot open settings/config.txt: is a pipe \\(FIFO\\)"},
        {"folder",
         [](TempGameFolder& f) {
             f.remove("settings/config.txt");
             std::filesystem::create_directories(f.path("settings/config.txt"));
         },
         "cannot open settings/config.txt: is a directory"},
        {"syntax error", [](TempGameFolder& f) { f.writeFile("settings/config.txt", "screenwidth = = 3"); },
         "settings/config.txt:1: "},
    };
    TempGameFolder shipped(configText(1024, 768), false);
    const std::string shippedSettings = shipped.path("settings/config.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempGameFolder player(configText(800, 600), false);
        c.spoil(player);
        ScopedChdir cd(player.root);
        if (c.message) {
            EXPECT_EXIT((useSettingsWhenMissing(shippedSettings), load_config_vars()), ::testing::ExitedWithCode(1),
                        c.message);
        } else {
            useSettingsWhenMissing(shippedSettings);
            load_config_vars();
            useSettingsWhenMissing("");
            EXPECT_EQ(C_SCREEN_WIDTH, 1024);
            EXPECT_EQ(C_SCREEN_HEIGHT, 768);
        }
    }
}

const LoadFailure kFailures[] = {
    {"missing_file", nullptr, "^Couldn't load file: cannot open settings/config.txt"},
    {"syntax_error", "screenwidth = = 3", "^Couldn't load file: settings/config.txt:1: "},
    // Only a regular file is read: a FIFO is refused at once, never waited on.
    {"fifo", "", "^Couldn't load file: cannot open settings/config.txt: is a pipe \\(FIFO\\), not a regular file"},
    {"folder", "", "^Couldn't load file: cannot open settings/config.txt: is a directory"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConfigLoadFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The switches of the additions: off unless the file turns them on; anything
// but true or false is said once and counts as off.
TEST(ConfigHud, OnOnlyWhenTrueAndOffWhenAbsent) {
    const struct {
        const char* lua;
        bool hud;
    } cases[] = {{"", false},           {"hud = true", true},   {"hud = false", false},
                 {"hud = nil", false},  {"hud = 0", false},     {"hud = 'off'", false},
                 {"hud = true\nerror('boom')", true}, {"error('boom')\nhud = true", false}};
    for (const auto& c : cases) {
        TempGameFolder folder(configText() + c.lua, false);
        ScopedChdir cd(folder.root);
        C_HUD = !c.hud;
        load_config_vars();
        EXPECT_EQ(gethud(), c.hud) << c.lua;
        // The five settings it joins read as before.
        EXPECT_EQ(getscreenwidth(), 640) << c.lua;
    }
}

// framebudget, in milliseconds: absent or false is no budget (0); a number is
// read as it is, for the range check; anything else reads as NaN, which the
// range check says and turns into no budget.
TEST(ConfigFrameBudget, NoneWhenAbsentOrFalseAndSaidWhenNoNumber) {
    const struct {
        const char* lua;
        float read;   // NaN: not a number
        float used;   // after the range check
        const char* said;
    } cases[] = {
        {"", 0, 0, ""},
        {"framebudget = false", 0, 0, ""},
        {"framebudget = nil", 0, 0, ""},
        {"framebudget = 25", 25, 25, ""},
        {"framebudget = 12.5", 12.5f, 12.5f, ""},
        {"framebudget = '40'", 40, 40, ""},
        {"framebudget = 0", 0, 0, ""},
        {"framebudget = 2", 2, 5, "settings/config.txt: framebudget 2 is out of range (5 to 1000 milliseconds); using 5"},
        {"framebudget = -25", -25, 5, "settings/config.txt: framebudget -25 is out of range (5 to 1000 milliseconds); using 5"},
        {"framebudget = 1e9", 1e9f, 1000,
         "settings/config.txt: framebudget 1e+09 is out of range (5 to 1000 milliseconds); using 1000"},
        {"framebudget = true", NAN, 0, "settings/config.txt: framebudget is not a number of milliseconds; using none"},
        {"framebudget = 'fast'", NAN, 0, "settings/config.txt: framebudget is not a number of milliseconds; using none"},
        {"framebudget = 25\nerror('boom')", 25, 25, ""},
    };
    for (const auto& c : cases) {
        TempGameFolder folder(configText() + c.lua, false);
        ScopedChdir cd(folder.root);
        C_FRAMEBUDGET = 77;
        load_config_vars();
        float got = getframebudget();
        if (std::isnan(c.read))
            EXPECT_TRUE(std::isnan(got)) << c.lua << ": " << got;
        else
            EXPECT_EQ(got, c.read) << c.lua;
        const std::vector<std::string> said = bringFrameBudgetIntoRange(got);
        EXPECT_EQ(got, c.used) << c.lua;
        EXPECT_EQ(said, *c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{}) << c.lua;
        EXPECT_EQ(getmaxdepth(), 500) << c.lua;
    }
}

// boldwalls and cleartext are switches like the others: on only when the
// file sets them true.
TEST(ConfigBoldWalls, OnOnlyWhenTrueAndOffWhenAbsent) {
    const struct {
        const char* name;
        bool* stored;
        bool (*get)();
    } switches[] = {{"boldwalls", &C_BOLDWALLS, getboldwalls}, {"cleartext", &C_CLEARTEXT, getcleartext}};
    for (const auto& sw : switches) {
        const std::string name = sw.name;
        const struct {
            std::string lua;
            bool on;
            std::string err;
        } cases[] = {
            {"", false, ""},
            {name + " = true", true, ""},
            {name + " = false", false, ""},
            {name + " = 3", false, "settings/config.txt: " + name + " is neither true nor false; using false\n"},
        };
        for (const auto& c : cases) {
            TempGameFolder folder(configText() + c.lua, false);
            ScopedChdir cd(folder.root);
            *sw.stored = !c.on;
            testing::internal::CaptureStderr();
            load_config_vars();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.lua;
            EXPECT_EQ(sw.get(), c.on) << c.lua;
            EXPECT_EQ(getscreenwidth(), 640) << c.lua;
        }
    }
}

// Each switch given something else than true or false says so in one line.
TEST(ConfigSwitches, OtherValuesAreSaidOnceAndCountAsOff) {
    TempGameFolder folder(configText() + "hud = 'yes'\nquickkeys = 1\nkeepaspect = {}", false);
    ScopedChdir cd(folder.root);
    C_HUD = C_QUICKKEYS = C_KEEPASPECT = true;
    testing::internal::CaptureStderr();
    load_config_vars();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(gethud() || getquickkeys() || getkeepaspect());
    EXPECT_EQ(err,
              "settings/config.txt: hud is neither true nor false; using false\n"
              "settings/config.txt: quickkeys is neither true nor false; using false\n"
              "settings/config.txt: keepaspect is neither true nor false; using false\n");
}

// wallslide: off unless the file turns it on, like the other switches.
TEST(ConfigWallslide, OnOnlyWhenTrueAndOffWhenAbsent) {
    const struct {
        const char* lua;
        bool wallslide;
        const char* err;
    } cases[] = {
        {"", false, ""},
        {"wallslide = true", true, ""},
        {"wallslide = false", false, ""},
        {"wallslide = 1", false, "settings/config.txt: wallslide is neither true nor false; using false\n"},
        // a later error leaves the setting made before it, and is said with its line
        {"wallslide = true\nerror('boom')", true,
         "settings/config.txt:7: boom (the settings before it are used, the rest count as absent)\n"},
    };
    for (const auto& c : cases) {
        TempGameFolder folder(configText() + c.lua, false);
        ScopedChdir cd(folder.root);
        C_WALLSLIDE = !c.wallslide;
        testing::internal::CaptureStderr();
        load_config_vars();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(getwallslide(), c.wallslide) << c.lua;
        EXPECT_EQ(err, c.err) << c.lua;
    }
}

// Another settings file, read as the level tool reads one: its values, or
// Lua's reason it cannot be loaded with nothing changed; a value it holds
// wrongly is said with its own path.
TEST(ConfigSettingsFile, ReadFromAnyPathOrSaysWhy) {
    TempGameFolder folder(configText(), false);
    folder.writeFile("other.txt", "screenwidth = 800\nwallslide = true\nhud = 'yes'\n");
    folder.writeFile("broken.txt", "wallslide = = true\n");
    std::string error;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettingsFile(folder.path("other.txt").c_str(), error));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              folder.path("other.txt") + ": hud is neither true nor false; using false\n");
    EXPECT_TRUE(getwallslide());
    EXPECT_EQ(getscreenwidth(), 800);

    EXPECT_FALSE(readSettingsFile(folder.path("broken.txt").c_str(), error));
    EXPECT_NE(error.find("broken.txt:1:"), std::string::npos) << error;
    EXPECT_FALSE(readSettingsFile(folder.path("missing.txt").c_str(), error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    EXPECT_TRUE(getwallslide());
    EXPECT_EQ(getscreenwidth(), 800);
    C_WALLSLIDE = false;
}

}  // namespace
