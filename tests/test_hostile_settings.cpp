// Settings files with sizes and depths the game cannot work with: each is
// brought into range with one line on standard error, and the game runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "render/renderer.h"
#include "render/view.h"
#include "shell/settingsrange.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/glcontext.h"
#include "support/renderlevels.h"

namespace {

// One call of bringIntoRange: the settings given, the settings expected after it (width, height,
// maxdepth, maxrealdepth), and the prefix of the single line it must report.
struct RangeCase {
    const char* name;
    WindowSettings in, out;
    const char* said;  // the start of the one line printed, or "" for none
};

// The maxdepth ceiling follows the window: 2000 at 640 by 480, 296 at 1920 by 1080, 36 at 4096 by
// 4096. maxrealdepth is held only at 0 from below. A window with either side outside 1 to 4096 is
// replaced whole by 640 by 480, and maxdepth is judged against that, so 9000 by 9000 reports only
// the window. 2147483647.0f rounds to the float 2147483648, the value the message quotes.
const RangeCase RANGE_CASES[] = {
    {"in_range_untouched", {800, 600, 500, 50}, {800, 600, 500, 50}, ""},
    {"largest_values_in_range", {4096, 1, 2000, 1e9f}, {4096, 1, 2000, 1e9f}, ""},
    {"largest_maxdepth_at_640_by_480", {640, 480, 2000, 50}, {640, 480, 2000, 50}, ""},
    {"largest_maxdepth_at_1920_by_1080", {1920, 1080, 296, 50}, {1920, 1080, 296, 50}, ""},
    {"largest_window", {4096, 4096, 36, 50}, {4096, 4096, 36, 50}, ""},
    {"zero_by_zero_window", {0, 0, 500, 50}, {640, 480, 500, 50},
     "settings/config.txt: a 0 by 0 window is out of range (1 to 4096 each); using 640 by 480"},
    {"negative_window", {-5, 600, 500, 50}, {640, 480, 500, 50}, "settings/config.txt: a -5 by 600 window"},
    {"window_side_past_4096", {8192, 600, 500, 50}, {640, 480, 500, 50},
     "settings/config.txt: a 8192 by 600 window is out of range (1 to 4096 each); using 640 by 480"},
    {"huge_window", {2147483647, 480, 500, 50}, {640, 480, 500, 50},
     "settings/config.txt: a 2147483647 by 480 window"},
    {"negative_maxdepth", {640, 480, -2147483648.0f, 50}, {640, 480, 0, 50},
     "settings/config.txt: maxdepth -2147483648 is out of range (0 to 2000 at 640 by 480); using 0"},
    {"huge_maxdepth", {640, 480, 2147483647.0f, 50}, {640, 480, 2000, 50},
     "settings/config.txt: maxdepth 2147483648 is out of range (0 to 2000 at 640 by 480); using 2000"},
    {"maxdepth_past_its_window", {1920, 1080, 500, 50}, {1920, 1080, 296, 50},
     "settings/config.txt: maxdepth 500 is out of range (0 to 296 at 1920 by 1080); using 296"},
    {"maxdepth_of_the_largest_window", {4096, 4096, 500, 50}, {4096, 4096, 36, 50},
     "settings/config.txt: maxdepth 500 is out of range (0 to 36 at 4096 by 4096); using 36"},
    {"maxdepth_measured_on_the_window_used", {9000, 9000, 2000, 50}, {640, 480, 2000, 50},
     "settings/config.txt: a 9000 by 9000 window is out of range"},
    {"negative_maxrealdepth", {640, 480, 500, -7}, {640, 480, 500, 0},
     "settings/config.txt: maxrealdepth -7 is below 0; using 0"},
};

class SettingsRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SettingsRange, BringsIntoRangeAndSaysSo) {
    const RangeCase& c = GetParam();
    WindowSettings s = c.in;
    std::vector<std::string> said = bringIntoRange(s);
    EXPECT_EQ(s.width, c.out.width);
    EXPECT_EQ(s.height, c.out.height);
    EXPECT_EQ(s.maxdepth, c.out.maxdepth);
    EXPECT_EQ(s.maxrealdepth, c.out.maxrealdepth);
    // rfind(prefix, 0) == 0 is a starts-with test, so only the opening of the line is pinned; an
    // empty expected prefix demands no line at all.
    if (*c.said) {
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].rfind(c.said, 0), 0u) << said[0];
    } else {
        EXPECT_TRUE(said.empty());
    }
}

// Each case's name becomes its test name, so names must stay unique and consist only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsRange, ::testing::ValuesIn(RANGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the whole list of lines is compared, so both their count and their order matter: one line
// per volume out of range, music before sound.
struct VolumeCase {
    const char* name;
    VolumeSettings in, out;
    std::vector<std::string> said;  // every line printed, in order
};

// Volumes are held to 0 to 100, with fractions kept. Infinities go to the nearer end, and NaN,
// having none, becomes 100 with its own wording. Messages print the value as it came in, so 1e9
// appears as 1e+09.
const VolumeCase VOLUME_CASES[] = {
    {"in_range_untouched", {100, 0}, {100, 0}, {}},
    {"fractions_kept", {50.5f, 0.25f}, {50.5f, 0.25f}, {}},
    {"negative", {-5, 100}, {0, 100},
     {"settings/config.txt: musicvolume -5 is out of range (0 to 100); using 0"}},
    {"small_negative_fraction", {100, -0.5f}, {100, 0},
     {"settings/config.txt: soundvolume -0.5 is out of range (0 to 100); using 0"}},
    {"huge", {1e9f, 101}, {100, 100},
     {"settings/config.txt: musicvolume 1e+09 is out of range (0 to 100); using 100",
      "settings/config.txt: soundvolume 101 is out of range (0 to 100); using 100"}},
    {"infinite", {INFINITY, -INFINITY}, {100, 0},
     {"settings/config.txt: musicvolume inf is out of range (0 to 100); using 100",
      "settings/config.txt: soundvolume -inf is out of range (0 to 100); using 0"}},
    {"not_a_number", {NAN, 20}, {100, 20}, {"settings/config.txt: musicvolume is not a number; using 100"}},
};

class VolumeRange : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeRange, BringsIntoRangeAndSaysSoOncePerKey) {
    const VolumeCase& c = GetParam();
    VolumeSettings s = c.in;
    EXPECT_EQ(bringVolumesIntoRange(s), c.said);
    EXPECT_EQ(s.music, c.out.music);
    EXPECT_EQ(s.sound, c.out.sound);
}

INSTANTIATE_TEST_SUITE_P(Cases, VolumeRange, ::testing::ValuesIn(VOLUME_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The real game with a hostile settings file: it opens its window at the size
// it can use, says what it changed, and quits normally.
struct StartCase {
    // The config is the whole settings file text the game is started with.
    const char* name;
    const char* config;
    // The window size the game must open; a width of -1 skips the size check, as the full-screen
    // case does.
    int width, height;
    const char* said;  // a fragment of standard error
};

// The file is read before the range rules apply. A missing size counts as 0, screenwidth 1e300
// reaches them as 2147483647, and maxdepth -1e300 as -2147483648. A volume given as words is
// reported as not a number. A fragment ending in a newline also pins that the message ends there.
const StartCase START_CASES[] = {
    {"zero_by_zero", "screenwidth = 0\nscreenheight = 0\nfullscreen = false\nmaxdepth = 500\nmaxrealdepth = 50",
     640, 480, "a 0 by 0 window is out of range"},
    {"negative_sizes", "screenwidth = -5\nscreenheight = -5\nfullscreen = false\nmaxdepth = 500\nmaxrealdepth = 50",
     640, 480, "a -5 by -5 window is out of range"},
    {"huge_sizes", "screenwidth = 1e300\nscreenheight = 100000\nfullscreen = false\nmaxdepth = 500\nmaxrealdepth = 50",
     640, 480, "a 2147483647 by 100000 window is out of range"},
    {"huge_full_screen", "screenwidth = 99999\nscreenheight = 99999\nfullscreen = true\nmaxdepth = 500\nmaxrealdepth = 50",
     -1, -1, "a 99999 by 99999 window is out of range"},
    {"missing_keys", "fullscreen = false", 640, 480, "a 0 by 0 window is out of range"},
    {"hostile_depths", "screenwidth = 640\nscreenheight = 480\nfullscreen = false\nmaxdepth = -1e300\nmaxrealdepth = 1e300",
     640, 480, "maxdepth -2147483648 is out of range"},
    {"negative_music_volume", "screenwidth = 640\nscreenheight = 480\nfullscreen = false\nmaxdepth = 500\nmaxrealdepth = 50\n"
     "musicvolume = -20\nsoundvolume = 50", 640, 480, "musicvolume -20 is out of range (0 to 100); using 0\n"},
    {"words_for_a_volume", "screenwidth = 640\nscreenheight = 480\nfullscreen = false\nmaxdepth = 500\nmaxrealdepth = 50\n"
     "soundvolume = 'loud'", 640, 480, "soundvolume is not a number; using 100\n"},
};

class HostileStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(HostileStart, OpensAWindowItCanUseAndQuits) {
    const StartCase& c = GetParam();
    TempGameFolder folder(c.config);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    if (c.width > 0) {
        EXPECT_EQ(game.geometry.width, c.width);
        EXPECT_EQ(game.geometry.height, c.height);
    }
    // The game is stopped from outside and must still exit with status 0; its standard error is
    // searched only after that exit.
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_NE(game.err().find(c.said), std::string::npos) << game.err();
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileStart, ::testing::ValuesIn(START_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A drawing budget far past the accepted range, as the benchmarks draw with:
// a frame draws its tens of thousands of rooms and ends; the recursion stays
// within the matrix stack.
TEST(HugeBudget, FrameDrawsTensOfThousandsOfRoomsAndEnds) {
    ASSERT_TRUE(openTestWindow());
    // Two triangles glued edge to edge: every copy leads on two ways.
    beginFixtureLevel({1, 1});
    for (int j = 0; j < 3; ++j) glue(0, j, 1, j, true);
    finishFixtureLevel();
    // A MAXDEPTH of 50000 lies far past the 2000 the range rules allow. MAXREALDEPTH is held two
    // below the modelview stack depth the driver reports, so the recursion's matrices fit, which
    // glGetError at the end confirms.
    MAXDEPTH = 50000;
    GLint stack = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &stack);
    MAXREALDEPTH = (float)(stack - 2);
    levelshow();
    glFinish();
    EXPECT_GT(roomsDrawnLastFrame, 40000);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    // MAXDEPTH goes back to 500 for the tests that follow; this line runs only if no assertion
    // above has returned.
    MAXDEPTH = 500;
}

}  // namespace
