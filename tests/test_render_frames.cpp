// Whole frames of the renderer's characteristic levels, pixel for pixel: the
// hashes below were taken from the renderer as it drew every copy, before it
// learnt to leave out the copies that put nothing on screen. Leaving them out
// must not change a pixel.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "render/view.h"
#include "shell/playstate.h"
#include "support/renderlevels.h"
#include "support/shippedviews.h"
#include "support/syntheticlevels.h"

namespace {

// The level is matched by name against syntheticLevels(). maxdepth becomes MAXDEPTH, bold sets
// BOLDWALLS, and hash is the expected frameHash of the 640×480 back buffer.
struct FrameCase {
    std::string level;
    bool fading;  // the editor's fading colours, or the opaque fixture ones
    int maxdepth;
    bool bold;
    uint64_t hash;
};

// Builds the parameter name, for example {"corridor", true, 50, true} gives
// "corridor_fading_50_bold". Each row of CASES has a different combination, so every name is
// unique.
std::string caseName(const FrameCase& c) {
    return c.level + (c.fading ? "_fading_" : "_opaque_") + std::to_string(c.maxdepth) + (c.bold ? "_bold" : "");
}

// Renders one case and hashes it, then puts BOLDWALLS back to false and MAXDEPTH back to 500 for
// the next case. MAXREALDEPTH is left at 30. A name that matches no synthetic level builds
// nothing, so the previous fixture would be drawn.
uint64_t drawFrame(const FrameCase& c) {
    BOLDWALLS = c.bold;
    for (const SyntheticLevel& l : syntheticLevels())
        if (c.level == l.name) l.build();
    // Runs after the build and before finishFixtureLevel, so the fading colours replace the
    // fixture colours in the finished level.
    if (c.fading) gameColours();
    finishFixtureLevel();
    MAXDEPTH = (float)c.maxdepth;
    MAXREALDEPTH = 30;
    levelshow();
    // Waits for rendering to complete so the read-back sees the whole frame.
    glFinish();
    const uint64_t h = frameHash(readBackBuffer(640, 480));
    BOLDWALLS = false;
    MAXDEPTH = 500;
    return h;
}

// Each level is drawn with fading colours at MAXDEPTH 50, 500 and 2000, with bold walls off and
// on, plus opaque colours at 500. Rows with equal hashes give identical frames, for example
// corridor at 500 and 2000.
const FrameCase CASES[] = {
    {"corridor", true, 50, false, 0x7c80b916f2be9643ull},
    {"corridor", true, 50, true, 0x28ca385932054dfbull},
    {"corridor", true, 500, false, 0xc4c11617f2cae603ull},
    {"corridor", true, 500, true, 0x44f3afdc253a5ad7ull},
    {"corridor", true, 2000, false, 0xc4c11617f2cae603ull},
    {"corridor", true, 2000, true, 0x44f3afdc253a5ad7ull},
    {"corridor", false, 500, false, 0xb57a781bb836e8f3ull},
    {"corridor", false, 500, true, 0xf033151ac765713ull},
    {"selfglued", true, 50, false, 0xd670cb1591461ecfull},
    {"selfglued", true, 50, true, 0xd670cb1591461ecfull},
    {"selfglued", true, 500, false, 0x257ef44e4bf5ee3cull},
    {"selfglued", true, 500, true, 0x257ef44e4bf5ee3cull},
    {"selfglued", true, 2000, false, 0x61718309daf99291ull},
    {"selfglued", true, 2000, true, 0x61718309daf99291ull},
    {"selfglued", false, 500, false, 0x223e295f2585ac3ull},
    {"selfglued", false, 500, true, 0x223e295f2585ac3ull},
    {"maze", true, 50, false, 0xfc6c855ca7f433a3ull},
    {"maze", true, 50, true, 0xfc6c855ca7f433a3ull},
    {"maze", true, 500, false, 0x77106caa390b0b00ull},
    {"maze", true, 500, true, 0x77106caa390b0b00ull},
    {"maze", true, 2000, false, 0x97b1a3dd84e1832full},
    {"maze", true, 2000, true, 0x97b1a3dd84e1832full},
    {"maze", false, 500, false, 0xcaab83e1039e953ull},
    {"maze", false, 500, true, 0xcaab83e1039e953ull},
    {"mirrors", true, 50, false, 0xc380852d6c0260f3ull},
    {"mirrors", true, 50, true, 0xc380852d6c0260f3ull},
    {"mirrors", true, 500, false, 0x8a10854090bb413full},
    {"mirrors", true, 500, true, 0x8a10854090bb413full},
    {"mirrors", true, 2000, false, 0xe08ff046e61b4d9dull},
    {"mirrors", true, 2000, true, 0xe08ff046e61b4d9dull},
    {"mirrors", false, 500, false, 0x52901703c5fb550aull},
    {"mirrors", false, 500, true, 0x52901703c5fb550aull},
    {"manyshapes", true, 50, false, 0x381e9cefb86b1547ull},
    {"manyshapes", true, 50, true, 0x2d023410f35ba41eull},
    {"manyshapes", true, 500, false, 0xd26c86a1967e7868ull},
    {"manyshapes", true, 500, true, 0x6a6ad0a1353d20b6ull},
    {"manyshapes", true, 2000, false, 0xab88b80141a73474ull},
    {"manyshapes", true, 2000, true, 0xa896adc096fceb09ull},
    {"manyshapes", false, 500, false, 0xd73fdce8d9ea92dfull},
    {"manyshapes", false, 500, true, 0x12a42fb1ef9728full},
};

class Frames : public ::testing::TestWithParam<FrameCase> {
protected:
    // Unlike ShippedFrames, a missing display skips the test instead of failing it.
    void SetUp() override {
        if (!openTestWindowSized(640, 480)) GTEST_SKIP() << "no display";
    }
};

TEST_P(Frames, SameAsEveryCopyDrawn) {
    const FrameCase& c = GetParam();
    const uint64_t got = drawFrame(c);
    // The failure message prints the case as a CASES row carrying the hash actually drawn.
    EXPECT_EQ(got, c.hash) << "{\"" << c.level << "\", " << (c.fading ? "true" : "false") << ", " << c.maxdepth
                           << ", " << (c.bold ? "true" : "false") << ", 0x" << std::hex << got << "ull},";
}

INSTANTIATE_TEST_SUITE_P(Levels, Frames, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return caseName(info.param); });

// Every view bench_shipped walks, of every shipped level, without the
// additions and with those the shipped settings turn on: the frame with the
// hidden copies left out is the frame with every copy drawn.
TEST(ShippedFrames, LeavingOutHiddenCopiesChangesNoPixel) {
    // The window is sized to match the 640×480 buffer that is read back.
    ASSERT_TRUE(openTestWindowSized(640, 480));
    const std::vector<ShippedLevel> levels = shippedLevels();
    ASSERT_FALSE(levels.empty()) << "build the levels first";
    // The first pass has the additions off in the title state. The second turns on bold walls,
    // KEEPASPECT and HUD in the play state.
    for (bool additions : {false, true}) {
        BOLDWALLS = KEEPASPECT = HUD = additions;
        gamestate = additions ? GS_PLAY : GS_TITLE;
        int compared = 0;
        for (const ShippedLevel& l : levels) {
            ASSERT_TRUE(loadLevelToLook(l.path)) << l.name;
            // For each view the frame is drawn twice, first with every copy drawn and then with
            // hidden copies left out, and the two hashes must be equal.
            for (const View& v : walkViews(240, 60)) {
                level.player = v.at;
                leaveOutHiddenCopies = false;
                levelshow();
                const uint64_t every = frameHash(readBackBuffer(640, 480));
                leaveOutHiddenCopies = true;
                levelshow();
                EXPECT_EQ(frameHash(readBackBuffer(640, 480)), every)
                    << l.name << " " << v.label << (additions ? " with the additions" : "");
                ++compared;
            }
        }
        // The count restarts on each pass, so each pass on its own must compare more than 500
        // views.
        EXPECT_GT(compared, 500);
    }
    // Restores the globals the passes changed.
    BOLDWALLS = KEEPASPECT = HUD = false;
    gamestate = GS_TITLE;
}

}  // namespace
