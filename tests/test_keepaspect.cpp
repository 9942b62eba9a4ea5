// The play view at the window's own aspect ratio: with keepaspect one level
// unit is as many pixels across as down, so a square room is square at any
// window size and whichever way the player turns; without it the frame is the
// one the game has always drawn, stretched over -1..1 on both axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "level/shapes.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "render/view.h"
#include "shell/config.h"
#include "support/gamefolder.h"
#include "support/renderlevels.h"

namespace {

const int SQUARE = 0;  // shape 0: four equal sides, corners on the axes

// Where the square's corners land, from the geometry: the view turns the
// player's heading up and scales by the player's scale; keepaspect then
// shrinks the longer window axis to the shorter one's pixels per unit, so the
// shorter axis keeps the scale it has without the setting.
PixelBox expectedBox(int w, int h, float angle, float scale) {
    const float kx = w > h ? (float)h / w : 1, ky = h > w ? (float)w / h : 1;
    const float turn = (float)M_PI / 2 - angle;
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (int j = 0; j < shapesize[SQUARE]; ++j) {
        const float x = shapeX(SQUARE, j), y = shapeY(SQUARE, j);
        const float vx = (x * cosf(turn) - y * sinf(turn)) * scale * kx;
        const float vy = (x * sinf(turn) + y * cosf(turn)) * scale * ky;
        lo[0] = std::min(lo[0], vx), hi[0] = std::max(hi[0], vx);
        lo[1] = std::min(lo[1], vy), hi[1] = std::max(hi[1], vy);
    }
    PixelBox b;
    b.left = (int)std::lround((lo[0] + 1) * 0.5f * w);
    b.right = (int)std::lround((hi[0] + 1) * 0.5f * w) - 1;
    b.bottom = (int)std::lround((lo[1] + 1) * 0.5f * h);
    b.top = (int)std::lround((hi[1] + 1) * 0.5f * h) - 1;
    return b;
}

Image squareRoomFrame(int w, int h, float angle, bool keepaspect) {
    EXPECT_TRUE(openTestWindowSized(w, h));
    beginFixtureLevel({SQUARE});
    level.player.angle = angle;
    finishFixtureLevel();
    KEEPASPECT = keepaspect;
    levelshow();
    glFinish();
    Image img = readBackBuffer(w, h);
    KEEPASPECT = false;
    return img;
}

struct SquareCase {
    int w, h;
    float angle;  // the player's heading, radians
};

const SquareCase SQUARE_CASES[] = {
    {640, 480, 1.5707964f}, {640, 480, 0.3f}, {640, 480, 2.2f},
    {1280, 720, 1.5707964f}, {1280, 720, 0.9f}, {480, 640, 1.5707964f}, {480, 640, 4.0f},
};

TEST(KeepAspect, SquareRoomIsSquareAtAnyWindowSizeAndHeading) {
    for (const SquareCase& c : SQUARE_CASES) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " heading " + std::to_string(c.angle));
        PixelBox got = drawnBox(squareRoomFrame(c.w, c.h, c.angle, true));
        PixelBox want = expectedBox(c.w, c.h, c.angle, 0.5f);
        EXPECT_LE(std::abs(got.width() - got.height()), 1) << got.width() << " by " << got.height();
        EXPECT_LE(std::abs(got.left - want.left), 1);
        EXPECT_LE(std::abs(got.right - want.right), 1);
        EXPECT_LE(std::abs(got.bottom - want.bottom), 1);
        EXPECT_LE(std::abs(got.top - want.top), 1);
    }
}

// A square window shows the same frame with or without the setting.
TEST(KeepAspect, SquareWindowFrameUnchanged) {
    Image with = squareRoomFrame(480, 480, 0.7f, true), without = squareRoomFrame(480, 480, 0.7f, false);
    EXPECT_EQ(with.rgb, without.rgb);
}

int markSecondEdge() { return 1; }

// The frame drawn before the setting existed, at 640x480, as its FNV-1a hash.
const uint64_t TODAYS_FRAME = SAMPLE_FRAME_BEFORE_ADDITIONS;

TEST(KeepAspect, SettingAbsentDrawsTodaysFrame) {
    ASSERT_TRUE(openTestWindowSized(640, 480));
    // The setting as start-up reads it from a file that does not name it.
    TempGameFolder folder(configText(), false);
    {
        ScopedChdir cd(folder.root);
        load_config_vars();
    }
    KEEPASPECT = getkeepaspect();
    sampleFixtureLevel();
    markedEdge = markSecondEdge;
    levelshow();
    glFinish();
    const Image absent = readBackBuffer(640, 480);

    KEEPASPECT = false;
    levelshow();
    glFinish();
    const Image off = readBackBuffer(640, 480);
    markedEdge = [] { return -1; };

    EXPECT_EQ(absent.rgb, off.rgb);
    const uint64_t got = frameHash(absent);
    if (got != TODAYS_FRAME) {
        const std::string png = std::string(LUMENFOLD_BUILD_DIR) + "/keepaspect-absent.png";
        writePng(png, absent);
        ADD_FAILURE() << "frame hash 0x" << std::hex << got << ", picture in " << png;
    }
}

}  // namespace
