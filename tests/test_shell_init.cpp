// Start-up in process: the settings reach the shell's globals, the window and
// the GL state are as every screen expects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "level/shapes.h"
#include "app/game.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "render/view.h"
#include "shell/timer.h"
#include "support/gamefolder.h"

namespace {

// One start-up configuration: the window size and the two depth settings written into the config,
// with name becoming the generated test name.
struct InitCase {
    const char* name;
    int width, height, maxdepth, maxrealdepth;
};

class ShellInit : public ::testing::TestWithParam<InitCase> {
protected:
    // clean_up runs after each case, so the next case's init() starts with no window or GL context
    // left over from the previous one.
    void TearDown() override { clean_up(); }
};

// Reads the current 4x4 matrix as 16 floats and compares each entry exactly. The diagonal sits at
// indices 0, 5, 10 and 15, which are exactly the indices where i % 5 == 0.
bool isIdentity(GLenum matrix) {
    GLfloat m[16];
    glGetFloatv(matrix, m);
    for (int i = 0; i < 16; ++i)
        if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f)) return false;
    return true;
}

TEST_P(ShellInit, CopiesSettingsAndSetsUpWindowAndGl) {
    const InitCase& c = GetParam();
    // init() reads the config from the working directory, so the folder with this case's settings
    // must be the current directory before the call.
    TempGameFolder folder(configText(c.width, c.height, false, c.maxdepth, c.maxrealdepth));
    ScopedChdir cd(folder.root);
    ASSERT_TRUE(init());

    EXPECT_EQ(SCREEN_WIDTH, c.width);
    EXPECT_EQ(SCREEN_HEIGHT, c.height);
    EXPECT_FALSE(FULLSCREEN);
    // MAXDEPTH is held as a float, so the integer setting is cast before it is compared.
    EXPECT_EQ(MAXDEPTH, (float)c.maxdepth);
    GLint stack = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &stack);
    // The recursion depth is capped at two below the modelview stack depth the driver reports.
    // With a stack of 32, a setting of 50 becomes 30, while 10 is kept.
    EXPECT_EQ(MAXREALDEPTH, (float)std::min(c.maxrealdepth, (int)stack - 2));

    SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, c.width);
    EXPECT_EQ(screen->h, c.height);
    EXPECT_TRUE(screen->flags & SDL_OPENGL);
    EXPECT_FALSE(screen->flags & SDL_FULLSCREEN);
    char* title = nullptr;
    // Only the window title is fetched; the icon caption is not asked for.
    SDL_WM_GetCaption(&title, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "Lumenfold");
    // SDL_QUERY reads the cursor state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DITHER));
    GLint src = 0, dst = 0, shade = 0, mode = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(shade, GL_FLAT);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(isIdentity(GL_PROJECTION_MATRIX));
    EXPECT_TRUE(isIdentity(GL_MODELVIEW_MATRIX));
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], 0.0f);
    EXPECT_EQ(clear[1], 0.0f);
    EXPECT_EQ(clear[2], 0.0f);
    EXPECT_EQ(clear[3], 1.0f);

    // Per-shape half-extents: at least 0.5, else the largest |x| or |y|.
    for (int k = 0; k < 32; ++k) {
        // m starts at 0.5, so that is the smallest value a shape can get. A shape whose points
        // reach |x| = 0.3 still expects 0.5, and one that reaches |y| = 0.8 expects 0.8.
        float m = 0.5f;
        for (int j = 0; j < shapesize[k]; ++j)
            m = std::max({m, std::abs(shapeX(k, j)), std::abs(shapeY(k, j))});
        EXPECT_EQ(roomNormalizations[k], m) << "shape " << k;
    }
}

// llvmpipe's modelview stack holds 32 matrices: 50 is cut to 30, 10 is kept.
INSTANTIATE_TEST_SUITE_P(Cases, ShellInit,
                         ::testing::Values(InitCase{"deep_recursion_clamped", 640, 480, 500, 50},
                                           InitCase{"shallow_recursion_kept", 800, 600, 123, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The clock never moves, so every frame measures zero elapsed time and always ends in the pacing
// sleep.
unsigned stillClock() { return 5000; }
int framesSlept = 0;
// Only the first sleep pushes a quit. Later sleeps, such as the frames of the fade, push nothing,
// so the run ends after one request.
void quitOnFirstFrame(unsigned) {
    if (framesSlept++ == 0) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

// The whole run: start-up, a quit request, the fade and shutdown, status 0.
TEST(ShellMain, QuitRequestEndsWithStatusZero) {
    TempGameFolder folder;
    ScopedChdir cd(folder.root);
    unsigned (*savedNow)() = timerNow;
    // The real hooks are put back before any expectation is checked, so a failure cannot leave
    // later tests on the fake clock.
    void (*savedSleep)(unsigned) = timerSleep;
    timerNow = stillClock;
    timerSleep = quitOnFirstFrame;
    tso = 3;
    // tso and saveasmode are set to non-default values, so the expectations below show that the
    // run returns them to 0 and false.
    saveasmode = true;
    int status = SDL_main(0, nullptr);
    timerNow = savedNow;
    timerSleep = savedSleep;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(gamestate, GS_QUIT);
    EXPECT_EQ(tso, 0);
    EXPECT_FALSE(saveasmode);
    // A result of zero from SDL_WasInit means the video subsystem was shut down before SDL_main
    // returned.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // shut down
}

}  // namespace
