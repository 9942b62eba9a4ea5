// The game-state loops, run in process frame by frame. The frame clock is held
// still, so every frame ends in the pacing sleep; the test's sleep plays the
// script: it records the state each frame ended in and queues the next frame's
// events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "gameplay/lifecycle.h"
#include "render/levelprep.h"
#include "level/levelstructs.h"
#include "level/readwrite.h"
#include "app/game.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "shell/timer.h"
#include "support/gamefolder.h"

namespace {

SDL_Event keyEvent(Uint8 type, SDLKey sym) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    return e;
}
SDL_Event up(SDLKey sym) { return keyEvent(SDL_KEYUP, sym); }
SDL_Event down(SDLKey sym) { return keyEvent(SDL_KEYDOWN, sym); }
SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

using Frame = std::vector<SDL_Event>;

std::string keyName(const ::testing::TestParamInfo<SDLKey>& info) {
    switch (info.param) {
    case SDLK_SPACE: return "space";
    case SDLK_RETURN: return "return";
    case SDLK_RIGHT: return "right";
    case SDLK_ESCAPE: return "escape";
    default: return "key" + std::to_string((int)info.param);
    }
}

// Frames to run away with before the script forces a quit (a loop that does
// not end then fails its expectations instead of hanging).
constexpr size_t kRunaway = 3000;

// The fade paces its frames too, so they also show up as frames here; scripts
// that fade only queue events for the first frame.
std::vector<Frame> script;  // script[i]: events handled in frame i
std::vector<int> states;    // gamestate at the end of each frame

void push(const Frame& f) {
    for (SDL_Event e : f) SDL_PushEvent(&e);
}
unsigned stillClock() { return 5000; }
void playScript(unsigned) {
    states.push_back(gamestate);
    size_t next = states.size();
    if (next < script.size()) push(script[next]);
    else if (next > kRunaway) push({quitEvent()});
}

class Loops : public ::testing::Test {
protected:
    void SetUp() override {
        cd = std::make_unique<ScopedChdir>(folder.root);
        ASSERT_TRUE(init());
        savedNow = timerNow;
        savedSleep = timerSleep;
        timerNow = stillClock;
        timerSleep = playScript;
        states.clear();
        script.clear();
        wantquit = false;
        tso = 0;
        ignorenextspaceup = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    void TearDown() override {
        timerNow = savedNow;
        timerSleep = savedSleep;
        clean_up();
    }
    // Enters the game state and queues the first frame's events.
    void begin(int state, const std::vector<Frame>& frames) {
        gamestate = state;
        script = frames;
        if (!script.empty()) push(script[0]);
    }
    // A one-room level in custom/shell/0.dat, loaded as the title screens do.
    void loadLevel(bool textOnly, float r, float g, float b) {
        LevelState l;
        blankLevel(l);
        l.params.explore = !textOnly;
        l.params.exploreCount = 2;
        l.params.visit = l.params.mirror = l.params.timer = false;
        l.params.goalRoom = 0;
        l.colours.background[0] = r;
        l.colours.background[1] = g;
        l.colours.background[2] = b;
        l.colours.background[3] = 0.5f;
        folder.addChapter("shell", true);
        ASSERT_TRUE(saveLevelFile(folder.path("custom/shell/0.dat"), l));
        curchapter = "shell";
        customchapter = true;
        curlevel = 0;
        episodecount = 1;
        editorenabled = editmode = false;
        ASSERT_TRUE(initlevel());
        ASSERT_EQ(gamestate, GS_INTERLUDE);
        ASSERT_EQ(isTextOnlyArea(), textOnly);
    }

    TempGameFolder folder;
    std::unique_ptr<ScopedChdir> cd;
    unsigned (*savedNow)() = nullptr;
    void (*savedSleep)(unsigned) = nullptr;
};

void expectClearColour(float r, float g, float b, float a) {
    GLfloat c[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    EXPECT_FLOAT_EQ(c[0], r);
    EXPECT_FLOAT_EQ(c[1], g);
    EXPECT_FLOAT_EQ(c[2], b);
    EXPECT_FLOAT_EQ(c[3], a);
}

struct OneFrameCase {
    const char* name;
    Frame events;
    int endState;
};

// ---- intro ----

class IntroLoop : public Loops, public ::testing::WithParamInterface<OneFrameCase> {};

TEST_P(IntroLoop, EndsInTheFrameOfTheEvent) {
    begin(GS_INTRO, {GetParam().events});
    introLoop();
    EXPECT_EQ(states, std::vector<int>{GetParam().endState});
    EXPECT_EQ(gamestate, GetParam().endState);
    expectClearColour(0, 0, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntroLoop,
    ::testing::Values(OneFrameCase{"escape_skips_to_title", {up(SDLK_ESCAPE)}, GS_TITLE},
                      OneFrameCase{"space_skips_to_title", {up(SDLK_SPACE)}, GS_TITLE},
                      OneFrameCase{"window_closed_quits", {quitEvent()}, GS_QUIT},
                      OneFrameCase{"quit_wins_over_a_later_key", {quitEvent(), up(SDLK_ESCAPE)}, GS_QUIT},
                      OneFrameCase{"quit_wins_over_an_earlier_key", {up(SDLK_SPACE), quitEvent()}, GS_QUIT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loops, IntroIgnoresReturnAndEndsByItself) {
    begin(GS_INTRO, {{up(SDLK_RETURN), down(SDLK_ESCAPE)}});
    introLoop();
    ASSERT_GT(states.size(), 1u);
    EXPECT_LT(states.size(), kRunaway);
    EXPECT_EQ(states.front(), GS_INTRO);
    EXPECT_EQ(states.back(), GS_TITLE);
}

// ---- title ----

TEST_F(Loops, EscapeOnMainMenuQuits) {
    begin(GS_TITLE, {{up(SDLK_ESCAPE)}});
    titleLoop();
    EXPECT_EQ(states, std::vector<int>{GS_QUIT});
    EXPECT_TRUE(titleLeave);
}

struct TypingCase {
    int tso;
    const char* typed;
};

class TitleTyping : public Loops, public ::testing::WithParamInterface<TypingCase> {};

// Key presses only reach the screens where a chapter name is typed.
TEST_P(TitleTyping, PressesTypeOnlyOnNameScreens) {
    tso = GetParam().tso;
    enteringname.clear();
    SDL_Event a = down(SDLK_a);
    a.key.keysym.unicode = 'a';
    begin(GS_TITLE, {{a}, {quitEvent()}});
    titleLoop();
    EXPECT_EQ(enteringname, GetParam().typed);
    EXPECT_EQ(tso, GetParam().tso);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleTyping,
                         ::testing::Values(TypingCase{0, ""}, TypingCase{5, ""}, TypingCase{6, "a"},
                                           TypingCase{9, "a"}),
                         [](const auto& info) { return "tso" + std::to_string(info.param.tso); });

TEST_F(Loops, TitleLoopQuitsOnWindowClose) {
    begin(GS_TITLE, {{quitEvent()}});
    titleLoop();
    EXPECT_EQ(states, std::vector<int>{GS_QUIT});
    EXPECT_TRUE(titleLeave);
    expectClearColour(0, 0, 0, 1);
}

class SwallowedSelect : public Loops, public ::testing::WithParamInterface<SDLKey> {};

// The release of the key that handed control over from the editor is not a
// choice on the title screen.
TEST_P(SwallowedSelect, SelectReleaseIsSwallowedOnce) {
    ignorenextspaceup = true;
    begin(GS_TITLE, {{up(GetParam())}, {quitEvent()}});
    titleLoop();
    EXPECT_FALSE(ignorenextspaceup);
    EXPECT_EQ(tso, 0);  // the main menu did not see the select
    EXPECT_EQ(states, (std::vector<int>{GS_TITLE, GS_QUIT}));
}

INSTANTIATE_TEST_SUITE_P(Keys, SwallowedSelect, ::testing::Values(SDLK_SPACE, SDLK_RETURN, SDLK_RIGHT), keyName);

TEST_F(Loops, OtherReleasesLeaveTheSwallowPending) {
    ignorenextspaceup = true;
    begin(GS_TITLE, {{down(SDLK_SPACE), up(SDLK_DOWN), up(SDLK_LEFT)}, {quitEvent()}});
    titleLoop();
    EXPECT_TRUE(ignorenextspaceup);
    EXPECT_EQ(states, (std::vector<int>{GS_TITLE, GS_QUIT}));
}

// ---- interlude and play ----

TEST_F(Loops, InterludeEscapeGoesBackToTitle) {
    loadLevel(false, 0.2f, 0.4f, 0.6f);
    begin(GS_INTERLUDE, {{up(SDLK_ESCAPE)}});
    Game game;
    gamestate = GS_INTERLUDE;  // a Game starts in the intro state
    levelLoop(game);
    EXPECT_EQ(states, std::vector<int>{GS_TITLE});
    EXPECT_TRUE(wantquit);
}

class InterludeStart : public Loops, public ::testing::WithParamInterface<SDLKey> {};

// Play starts in the same loop, on the level's background colour.
TEST_P(InterludeStart, SpaceOrReturnStartsPlay) {
    loadLevel(false, 0.2f, 0.4f, 0.6f);
    Game game;
    begin(GS_INTERLUDE, {{up(GetParam())}, {}, {quitEvent()}});
    levelLoop(game);
    EXPECT_EQ(states, (std::vector<int>{GS_PLAY, GS_PLAY, GS_QUIT}));
    expectClearColour(0.2f, 0.4f, 0.6f, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, InterludeStart, ::testing::Values(SDLK_SPACE, SDLK_RETURN), keyName);

TEST_F(Loops, InterludeIgnoresOtherKeysAndPresses) {
    loadLevel(false, 0.2f, 0.4f, 0.6f);
    Game game;
    begin(GS_INTERLUDE, {{down(SDLK_SPACE), down(SDLK_ESCAPE), up(SDLK_LEFT), up(SDLK_a)}, {quitEvent()}});
    levelLoop(game);
    EXPECT_EQ(states, (std::vector<int>{GS_INTERLUDE, GS_QUIT}));
}

TEST_F(Loops, TextOnlyPageFinishesTheLevel) {
    loadLevel(true, 0.2f, 0.4f, 0.6f);
    Game game;
    begin(GS_INTERLUDE, {{up(SDLK_SPACE)}});
    levelLoop(game);
    // The only level of the chapter: after the fade, the chapter-over screen.
    EXPECT_LT(states.size(), kRunaway);
    EXPECT_EQ(states.back(), GS_CHAPTEROVER);
    EXPECT_TRUE(wantquit);
}

// ---- chapter over ----

TEST_F(Loops, ChapterOverQuitsOnWindowClose) {
    begin(GS_CHAPTEROVER, {{quitEvent()}});
    chapterOverLoop();
    EXPECT_EQ(states, std::vector<int>{GS_QUIT});
}

class ChapterOverKey : public Loops, public ::testing::WithParamInterface<SDLKey> {};

TEST_P(ChapterOverKey, GoesBackToTitleAfterTheFade) {
    begin(GS_CHAPTEROVER, {{up(GetParam())}});
    chapterOverLoop();
    EXPECT_GT(states.size(), 1u);  // the fade's frames
    EXPECT_LT(states.size(), kRunaway);
    EXPECT_EQ(states.back(), GS_TITLE);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChapterOverKey, ::testing::Values(SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE), keyName);


}  // namespace
