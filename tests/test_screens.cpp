// Intro, interlude and chapter-over screens and the fade, read back from a
// real window.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <string>

#include "level/levelstructs.h"
#include "progress/screens.h"
#include "shell/audio.h"
#include "support/glcontext.h"
#include "support/scripted.h"

namespace {

struct CloseSound : ::testing::Environment {
    void TearDown() override { releasesound(); }
};
const auto* closeSound = ::testing::AddGlobalTestEnvironment(new CloseSound);

// A small window keeps the thousands of frames of these screens cheap.
class ScreensTest : public ::testing::Test {
protected:
    bool windowed = openTestWindow(320, 240);
    PlayFolder folder;
    ScriptedPlay play;  // the sound, and a frame clock that costs no time
};

RGB front(float nx, float ny) {
    int x, y;
    ndcToPixel(nx, ny, x, y);
    return readFrontPixel(x, y);
}

RGB back(float nx, float ny) {
    int x, y;
    ndcToPixel(nx, ny, x, y);
    return readPixel(x, y);
}

testing::AssertionResult isGrey(const RGB& p, float g, float tol = 0.03f) {
    if (near(p, RGB{g, g, g}, tol)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << p.r << " " << p.g << " " << p.b << " want grey " << g;
}

// Shows a whole frame of one colour.
void showColour(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapBuffers();
    glClearColor(0, 0, 0, 1);
}

TEST_F(ScreensTest, IntroPhasesThenDoneForGood) {
    ASSERT_TRUE(windowed);
    struct Probe {
        int call;
        float x, y;
        float grey;
        const char* what;
    } probes[] = {
        {25, -0.45f, 0.4f, 0.35f, "square at half strength"},
        {25, 0, -0.6f, 0.5f, "triangle rising below the square"},
        {25, 0.45f, 0.3f, 0.35f, "no second triangle yet"},
        {25, -0.7f, 0.05f, 0, "no text yet"},
        {110, -0.45f, 0.4f, 0.7f, "square"},
        {110, 0, -0.3f, 0.5f, "triangle risen into the square"},
        {110, 0.45f, 0.3f, 0.4f, "second triangle"},
        {110, -0.7f, 0.05f, 1, "the \"t\" of the text"},
        {110, -0.8f, -0.8f, 0, "background"},
    };
    int calls = 0;
    while (draw_intro()) {
        ++calls;
        for (const Probe& p : probes) {
            if (p.call == calls) {
                EXPECT_TRUE(isGrey(front(p.x, p.y), p.grey)) << p.what;
            }
        }
        ASSERT_LT(calls, 1000);
    }
    // 50 + 75 + 25 steps, give or take the rounding of the float steps.
    EXPECT_GE(calls, 148);
    EXPECT_LE(calls, 153);
    EXPECT_TRUE(isGrey(front(-0.45f, 0.4f), 0, 0.05f)) << "faded out";
    showColour(1, 0, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(draw_intro());
    EXPECT_TRUE(near(front(0, 0), RGB{1, 0, 0})) << "nothing drawn once over";
}

TEST_F(ScreensTest, ChapterOverCounterIsNeverReset) {
    ASSERT_TRUE(windowed);
    glClearColor(0.3f, 0.6f, 0.9f, 1);  // the level's background, left over
    ASSERT_TRUE(draw_finishchapter());
    EXPECT_TRUE(isGrey(front(-0.7f, 0.05f), 1)) << "the \"c\" of chapter over";
    EXPECT_TRUE(isGrey(front(0.8f, -0.8f), 0)) << "black background";
    int calls = 1;
    while (draw_finishchapter()) {
        ++calls;
        ASSERT_LT(calls, 6000);
    }
    EXPECT_GE(calls, 4995);
    EXPECT_LE(calls, 5005);
    // A second chapter-over screen in the same run gets no time at all.
    showColour(1, 0, 0);
    EXPECT_FALSE(draw_finishchapter());
    EXPECT_TRUE(near(front(0, 0), RGB{1, 0, 0}));
}

TEST_F(ScreensTest, InterludeShowsThePreludeText) {
    ASSERT_TRUE(windowed);
    interludemove();  // nothing to animate
    struct Case {
        std::string text;
        float grey;
    } cases[] = {{"abc", 1}, {"", 0}, {"Abc", 0}};
    for (const Case& c : cases) {
        level.text = c.text;
        glClearColor(0, 0, 0, 1);
        interludeshow();
        // The top-left cell of the first letter, near the top-left corner.
        EXPECT_TRUE(isGrey(back(-0.89f, 0.88f), c.grey)) << "\"" << c.text << "\"";
        EXPECT_TRUE(isGrey(back(0.5f, -0.5f), 0)) << "\"" << c.text << "\"";
    }
}

TEST_F(ScreensTest, FadeDarkensTheLastFrameAndDropsKeys) {
    ASSERT_TRUE(windowed);
    loadtrack(0);
    struct Case {
        bool music;
        float volume;
    } cases[] = {{false, 1.0f}, {true, 0.01f}};
    for (const Case& c : cases) {
        showColour(1, 1, 1);
        SDL_Event e = SDL_Event();
        e.type = SDL_KEYUP;
        e.key.type = SDL_KEYUP;
        e.key.keysym.sym = SDLK_SPACE;
        ASSERT_EQ(SDL_PushEvent(&e), 0);
        fadetoblack(c.music);
        // Each frame darkens the one before: far below the 0.01 of a single
        // 0.99 black quad over white.
        RGB p = front(0, 0);
        EXPECT_LT(p.r, 0.5f / 255) << c.music;
        SDL_Event left;
        EXPECT_EQ(SDL_PollEvent(&left), 0) << "keys pressed in a fade are lost";
        EXPECT_NEAR(musicvolume(), c.volume, 1e-4) << c.music;
        GLboolean blend = GL_FALSE;
        glGetBooleanv(GL_BLEND, &blend);
        EXPECT_TRUE(blend);
    }
    // The next track brings the volume back, after one black frame.
    showColour(1, 1, 1);
    loadtrack(0);
    EXPECT_TRUE(isGrey(front(0, 0), 0));
    EXPECT_FLOAT_EQ(musicvolume(), 1.0f);
}

}  // namespace
