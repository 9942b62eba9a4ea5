// lumenfold-level render: the picture it writes is the frame levelshow draws
// in the game for the same level file.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "level/levelstructs.h"
#include "level/readwrite.h"
#include "render/hud.h"
#include "render/levelprep.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "level/shapes.h"
#include "render/view.h"
#include "shell/playstate.h"
#include "support/renderlevels.h"

namespace {

// The tool under test, looked up in the build folder; SetUp fails every test in the fixture when
// it is missing or not executable.
const std::string TOOL = std::string(LUMENFOLD_BUILD_DIR) + "/lumenfold-level";

class RenderTool : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        // The game's frame is drawn and read back in this process, so the tests need a GL window
        // and are skipped, not failed, without a display.
        if (!openTestWindow()) GTEST_SKIP() << "no display";
        ASSERT_EQ(access(TOOL.c_str(), X_OK), 0) << TOOL << " is not built";
        // mkdtemp replaces the X's in place with a fresh unique name, so each test works in its
        // own folder and the array is copied into dir only after the call.
        char tmpl[] = "/tmp/lumenfold-render-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // dir stays empty when SetUp stopped before making the folder, so nothing is removed then.
        if (!dir.empty()) std::system(("rm -rf '" + dir + "'").c_str());
    }

    // Runs the tool; returns its exit status and leaves its standard error in err.
    int run(const std::string& args, std::string& err) {
        std::string errFile = dir + "/stderr.txt";
        // std::system gives back only a status, so the tool's standard error is sent to a file in
        // dir and read back from there.
        int st = std::system((TOOL + " render " + args + " 2>'" + errFile + "'").c_str());
        std::ifstream f(errFile);
        std::stringstream ss;
        ss << f.rdbuf();
        err = ss.str();
        // A run ended by a signal, or a shell that failed, gives -1, which never equals a status a
        // test expects.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
};


// The frame the game draws for the level file, as the tool prepares it.
Image gameFrame(const std::string& file, float maxdepth, float maxrealdepth) {
    // These are the tool's steps in its order: reset, load, prepare, set the depth limits, then
    // levelshow draws into the back buffer, which is read at the game's screen size.
    clearsizes();
    EXPECT_TRUE(loadLevelFile(file, level));
    prepareLevelForDrawing();
    GLint stack = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &stack);
    MAXDEPTH = maxdepth;
    // The real depth is capped two below the GL's modelview stack depth: with a stack of 32, a
    // requested 50 becomes 30, while 1 stays 1.
    MAXREALDEPTH = std::min(maxrealdepth, (float)(stack - 2));
    levelshow();
    return readBackBuffer(SCREEN_WIDTH, SCREEN_HEIGHT);
}

// Counts pixels, not bytes, whose three colour bytes differ; pictures of different sizes give -1,
// which fails both an equality with 0 and a greater-than-0 check.
long differingPixels(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    long n = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3)
        n += (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ? 1 : 0;
    return n;
}

TEST_F(RenderTool, PictureMatchesTheGamesFrame) {
    sampleFixtureLevel();
    const std::string file = dir + "/1.dat";
    ASSERT_TRUE(saveLevelFile(file, level));
    // Each row pairs tool options with the limits and aspect setting the game must draw with to
    // give the same picture; 500 and 50 are what the tool uses when no limit is given.
    const struct { std::string options; float maxdepth, maxrealdepth; bool keepaspect; } cases[] = {
        {"", 500, 50, false},
        {"--maxrealdepth 1", 500, 1, false},
        {"--maxdepth 3 --size 640x480", 3, 50, false},
        {"--keepaspect", 500, 50, true},
    };
    Image first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        std::string err;
        const std::string out = dir + "/out.png";
        ASSERT_EQ(run("'" + file + "' '" + out + "' " + c.options, err), 0) << err;
        // KEEPASPECT is a global the game's drawing reads, so it is set only around gameFrame and
        // put back to false for the following cases and tests.
        KEEPASPECT = c.keepaspect;
        Image tool, game = gameFrame(file, c.maxdepth, c.maxrealdepth);
        KEEPASPECT = false;
        std::string why;
        ASSERT_TRUE(readPng(out, tool, &why)) << why;
        EXPECT_EQ(tool.width, 640);
        EXPECT_EQ(tool.height, 480);
        EXPECT_EQ(differingPixels(tool, game), 0);
        // the picture is not empty: the background and the room's fill both show
        bool background = false, fill = false;
        // One pixel of each colour is enough; the bytes are the exact background and start-room
        // fill the game uses.
        for (size_t i = 0; i < tool.rgb.size(); i += 3) {
            background |= tool.rgb[i] == 0 && tool.rgb[i + 1] == 0 && tool.rgb[i + 2] == 64;
            fill |= tool.rgb[i] == 51 && tool.rgb[i + 1] == 204 && tool.rgb[i + 2] == 102;  // explored start room
        }
        EXPECT_TRUE(background);
        EXPECT_TRUE(fill);
        // The first case, with default limits, is the reference, and every later option set must
        // change at least one pixel of it.
        if (first.width == 0) {
            first = tool;
        } else {
            EXPECT_GT(differingPixels(tool, first), 0) << "the limits change the picture";
        }
    }
}

// --boldwalls and --hud draw the picture as the game draws play with those
// settings, the head-up display as the level starts.
TEST_F(RenderTool, BoldWallsAndHudOptionsDrawAsTheGameDoes) {
    sampleFixtureLevel();
    const std::string file = dir + "/1.dat", out = dir + "/out.png";
    ASSERT_TRUE(saveLevelFile(file, level));
    std::string err;
    ASSERT_EQ(run("'" + file + "' '" + out + "'", err), 0) << err;
    Image plain;
    ASSERT_TRUE(readPng(out, plain));
    const struct { std::string options; bool bold, hud, keep; } cases[] = {
        {"--boldwalls", true, false, false},
        {"--hud", false, true, false},
        {"--keepaspect --boldwalls --hud", true, true, true},
    };
    // gamestate is saved and put back after each case; only the HUD cases draw as in play, so only
    // they switch it to GS_PLAY.
    const int state = gamestate;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_EQ(run("'" + file + "' '" + out + "' " + c.options, err), 0) << err;
        BOLDWALLS = c.bold;
        HUD = c.hud;
        KEEPASPECT = c.keep;
        gamestate = c.hud ? GS_PLAY : state;
        hudLevelStarted();
        Image tool, game = gameFrame(file, 500, 50);
        BOLDWALLS = HUD = KEEPASPECT = false;
        gamestate = state;
        ASSERT_TRUE(readPng(out, tool));
        EXPECT_EQ(differingPixels(tool, game), 0);
        // A picture equal to the plain one would mean the tool ignored the options.
        EXPECT_GT(differingPixels(tool, plain), 0);
    }
}

TEST_F(RenderTool, SizeOption) {
    sampleFixtureLevel();
    const std::string file = dir + "/1.dat", out = dir + "/small.png";
    ASSERT_TRUE(saveLevelFile(file, level));
    std::string err;
    ASSERT_EQ(run("'" + file + "' '" + out + "' --size 200x150", err), 0) << err;
    Image img;
    ASSERT_TRUE(readPng(out, img));
    EXPECT_EQ(img.width, 200);
    EXPECT_EQ(img.height, 150);
}

// With --keepaspect a square room is square in the picture whatever its size
// and the player's heading; without it the room stretches with the picture.
TEST_F(RenderTool, KeepAspectOptionDrawsTrueShapes) {
    beginFixtureLevel({0});  // shape 0: four equal sides
    // A nonzero heading turns the square away from the picture's axes, so squareness is checked
    // for a rotated room.
    level.player.angle = 0.6f;
    finishFixtureLevel();
    const std::string file = dir + "/1.dat", out = dir + "/square.png";
    ASSERT_TRUE(saveLevelFile(file, level));
    for (const char* size : {"640x480", "1280x720", "1920x1080", "600x900"}) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(std::string(size) + (keep ? " --keepaspect" : ""));
            std::string err;
            ASSERT_EQ(run("'" + file + "' '" + out + "' --size " + size + (keep ? " --keepaspect" : ""), err), 0)
                << err;
            Image img;
            ASSERT_TRUE(readPng(out, img));
            // With keepaspect the drawn bounds may differ by one pixel of rounding; without it a
            // picture that is not square must stretch them by more than 20.
            const PixelBox box = drawnBox(img);
            if (keep)
                EXPECT_LE(std::abs(box.width() - box.height()), 1) << box.width() << " by " << box.height();
            else
                EXPECT_GT(std::abs(box.width() - box.height()), 20) << box.width() << " by " << box.height();
        }
    }
}

TEST_F(RenderTool, BadInvocationsSayWhyAndWriteNothing) {
    sampleFixtureLevel();
    const std::string file = dir + "/1.dat", out = dir + "/out.png";
    ASSERT_TRUE(saveLevelFile(file, level));
    {
        // The output path already holds a file, and every failing run must leave it as it was,
        // neither written nor truncated.
        std::ofstream old(out);
        old << "old picture";
    }
    // Status 1 is for a level or output that cannot be read or written (missing level, missing
    // output folder, a folder given as the level); 2 is for a wrong command line.
    const struct { std::string args; int status; } cases[] = {
        {"'" + dir + "/missing.dat' '" + out + "'", 1},
        {"'" + file + "'", 2},
        {"'" + file + "' '" + out + "' --size 0x10", 2},
        {"'" + file + "' '" + out + "' --size 640", 2},
        {"'" + file + "' '" + out + "' --maxdepth many", 2},
        {"'" + file + "' '" + out + "' --maxrealdepth", 2},
        {"'" + file + "' '" + out + "' --colour red", 2},
        {"'" + file + "' '" + dir + "/no/such/dir/out.png'", 1},
        {"'" + dir + "' '" + out + "'", 1},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(run(c.args, err), c.status) << c.args;
        EXPECT_FALSE(err.empty()) << c.args;
        std::ifstream f(out);
        std::string content;
        std::getline(f, content);
        EXPECT_EQ(content, "old picture") << c.args;
    }
}

TEST(Png, WritesAndReadsBack) {
    char tmpl[] = "/tmp/lumenfold-png-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    // a picture larger than one stored block, with every byte value
    Image img;
    // 300 × 257 × 3 is 231,300 bytes; the cast keeps the low byte of i*7 + i/1000, and since 7 and
    // 256 share no factor, every byte value turns up.
    img.width = 300;
    img.height = 257;
    img.rgb.resize(img.width * img.height * 3);
    for (size_t i = 0; i < img.rgb.size(); ++i) img.rgb[i] = (uint8_t)(i * 7 + i / 1000);
    ASSERT_TRUE(writePng(dir + "/a.png", img));
    Image back;
    std::string why;
    ASSERT_TRUE(readPng(dir + "/a.png", back, &why)) << why;
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 257);
    EXPECT_EQ(back.rgb, img.rgb);
    // a damaged file is refused
    {
        // Opened for reading and writing so the file is changed in place, not truncated; the block
        // closes the stream so the change is on disk before readPng.
        std::fstream f(dir + "/a.png", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(100);
        f.put('\x55');
    }
    EXPECT_FALSE(readPng(dir + "/a.png", back, &why));
    EXPECT_FALSE(why.empty());
    // With no fixture here the folder is removed by hand, and only when every ASSERT above passed.
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
