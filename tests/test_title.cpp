// The title screens: menu keys, chapter and level lists, locking, scroll
// windows, starting levels, and what is drawn.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "progress/filesys.h"
#include "progress/savegame.h"
#include "progress/title.h"
#include "shell/audio.h"
#include "app/game.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "progress/listmarks.h"
#include "render/view.h"
#include "support/glcontext.h"
#include "support/scripted.h"
#include "tools/audio/oggwrite.h"

namespace {

// A long interface sound, so that "a sound is playing" can be seen right
// after a key (written before the sound is loaded, once per process).
struct LongBlip {
    // 44100 * 20 samples of a constant 0.1 is twenty seconds at 44100 samples a second, so a sound
    // started by a key is still playing when soundPlaying() looks right after it.
    LongBlip() { writeWav("wav/1.wav", std::vector<float>(44100 * 20, 0.1f)); }
};

// Closes the mixer before the process exits, so its thread is gone before the
// libraries' exit handlers run.
struct CloseSound : ::testing::Environment {
    // Runs once, after every test in the process has finished.
    void TearDown() override { releasesound(); }
};
// gtest takes ownership of the environment; the pointer exists only so the registration runs
// during static initialisation.
const auto* closeSound = ::testing::AddGlobalTestEnvironment(new CloseSound);

// Members are built in declaration order, so the play folder and the sound file exist before the
// constructor body resets the title globals.
class TitleTest : public ::testing::Test {
protected:
    PlayFolder folder;
    LongBlip blip;
    ScriptedPlay play;

    // The title screen state lives in globals shared by every test, so each fixture puts them back
    // to the main menu. titletick of 1 counts as the menu already shown, and enteringname is made
    // non-empty so that a test can see it being cleared.
    TitleTest() {
        resetPlayGlobals();
        gamestate = GS_TITLE;
        tso = 0;
        curtitleselection1 = curtitleselection2 = curtitleselection3 = 0;
        titletick = 1;
        titleLeave = false;
        resetlistbounds = false;
        enteringname = "typed";
        episodeList.clear();
        customEpisodeList.clear();
        savedata = SaveData();
        // calccanplays is rerun after savedata is reset, so the playable flags match an empty
        // save.
        calccanplays();
    }

    // Releases a key on the title screen.
    void key(SDLKey k) {
        // titleKeyUp takes its input from the global event rather than an argument, so the event
        // is written there first. Only a key-up with a symbol is made, and the unicode field is
        // left at zero.
        event = SDL_Event();
        event.type = SDL_KEYUP;
        event.key.type = SDL_KEYUP;
        event.key.keysym.sym = k;
        titleKeyUp();
    }

    static void shippedChapters() {
        // Seven chapters named 'a' to 'g', each with the level count from episodes_in_chapter.
        episodeList.clear();
        for (int c = 0; c < 7; ++c)
            episodeList.push_back({std::string(1, (char)('a' + c)), episodes_in_chapter[c]});
    }
};

// Only mixer channels 0 to 3 are checked.
bool soundPlaying() {
    for (int i = 0; i < 4; ++i)
        if (Mix_Playing(i)) return true;
    return false;
}

TEST_F(TitleTest, MainMenuKeys) {
    // Per row: the menu item before and after, the tso screen and gamestate after, and whether the
    // title is left and a sound plays. Item 1 is skipped both ways when there is no custom
    // chapter. Selecting gives tso 1, 3 or 5, or 9 for the editor with no custom chapter. Quitting
    // gives state 4 with titleLeave set. With a tick of 0.2, Space only completes the menu and
    // plays no sound.
    struct Case {
        const char* what;
        bool custom;
        float tick;
        int item;
        SDLKey key;
        int item2, tso2, state2;
        bool leave;
        bool sound;
    } cases[] = {
        {"down skips custom", false, 1, 0, SDLK_DOWN, 2, 0, 1, false, true},
        {"up skips custom", false, 1, 2, SDLK_UP, 0, 0, 1, false, true},
        {"] skips custom", false, 1, 0, SDLK_RIGHTBRACKET, 2, 0, 1, false, true},
        {"[ skips custom", false, 1, 2, SDLK_LEFTBRACKET, 0, 0, 1, false, true},
        {"down wraps", false, 1, 3, SDLK_DOWN, 0, 0, 1, false, true},
        {"up wraps", false, 1, 0, SDLK_UP, 3, 0, 1, false, true},
        {"down to custom", true, 1, 0, SDLK_DOWN, 1, 0, 1, false, true},
        {"up to custom", true, 1, 2, SDLK_UP, 1, 0, 1, false, true},
        {"play", false, 1, 0, SDLK_SPACE, 0, 1, 1, false, true},
        {"play by Right", false, 1, 0, SDLK_RIGHT, 0, 1, 1, false, true},
        {"custom", true, 1, 1, SDLK_RETURN, 1, 3, 1, false, true},
        {"editor, no custom chapter", false, 1, 2, SDLK_SPACE, 2, 9, 1, false, true},
        {"editor", true, 1, 2, SDLK_SPACE, 2, 5, 1, false, true},
        {"quit by Space", false, 1, 3, SDLK_SPACE, 3, 0, 4, true, true},
        {"Return on quit", false, 1, 3, SDLK_RETURN, 3, 0, 1, false, false},
        {"Right on quit", false, 1, 3, SDLK_RIGHT, 3, 0, 1, false, false},
        {"Escape quits", false, 1, 1, SDLK_ESCAPE, 1, 0, 4, true, true},
        {"Left does nothing", false, 1, 1, SDLK_LEFT, 1, 0, 1, false, false},
        {"first Space shows the menu", false, 0.2f, 0, SDLK_SPACE, 0, 0, 1, false, false},
        {"first Space on quit", false, 0.2f, 3, SDLK_SPACE, 3, 0, 1, false, false},
        {"other keys do nothing", false, 1, 1, SDLK_a, 1, 0, 1, false, false},
    };
    // Each row starts from the same globals, because titleKeyUp changes them. curtitleselection2
    // of 5 lets a reset to 0 show, and halting every channel (-1) makes soundPlaying() reflect
    // only this key.
    for (const Case& c : cases) {
        customEpisodeList.clear();
        if (c.custom) customEpisodeList.push_back({"mine", 2});
        episodeList = {{"shipped", 9}};
        tso = 0;
        gamestate = GS_TITLE;
        titleLeave = false;
        titletick = c.tick;
        curtitleselection1 = c.item;
        curtitleselection2 = 5;
        resetlistbounds = false;
        enteringname = "typed";
        Mix_HaltChannel(-1);
        key(c.key);
        EXPECT_EQ(curtitleselection1, c.item2) << c.what;
        EXPECT_EQ(tso, c.tso2) << c.what;
        EXPECT_EQ(gamestate, c.state2) << c.what;
        EXPECT_EQ(titleLeave, c.leave) << c.what;
        EXPECT_EQ(soundPlaying(), c.sound) << c.what;
        EXPECT_FLOAT_EQ(titletick, 1) << c.what;
        // Entering screens 1, 3 or 5 puts the list cursor back to the top and asks for the scroll
        // windows to be rebuilt.
        if (c.tso2 == 1 || c.tso2 == 3 || c.tso2 == 5) {
            EXPECT_EQ(curtitleselection2, 0) << c.what;
            EXPECT_TRUE(resetlistbounds) << c.what;
        }
        if (c.tso2 == 9) {
            EXPECT_EQ(enteringname, "") << c.what;
        }
    }
}

TEST_F(TitleTest, FirstSpaceShowsTheMenuSecondChooses) {
    // Any tick below 1 counts as the menu not yet shown: the first Space only raises the tick to
    // 1, and the second one selects.
    titletick = -0.5f;
    key(SDLK_SPACE);
    EXPECT_EQ(tso, 0);
    EXPECT_FLOAT_EQ(titletick, 1);
    key(SDLK_SPACE);
    EXPECT_EQ(tso, 1);
}

TEST_F(TitleTest, ChapterListCyclesThroughPlayableChapters) {
    shippedChapters();
    tso = 1;
    // The open chapters come from calccanplays over the completed flags in each row. The cursor
    // moves only among open chapters and wraps at both ends, and every move plays a sound.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> done;
        int from;
        SDLKey key;
        int to;
    } cases[] = {
        {"only chapter 0: down stays", {}, 0, SDLK_DOWN, 0},
        {"only chapter 0: up stays", {}, 0, SDLK_UP, 0},
        {"0 and 1: down from 1 wraps to 0", {{0, 8}}, 1, SDLK_DOWN, 0},
        {"0 and 1: up from 0 goes to 1", {{0, 8}}, 0, SDLK_UP, 1},
        {"0 and 1: down from 0 goes to 1", {{0, 8}}, 0, SDLK_DOWN, 1},
        {"all open: up from 0 goes to 6", {{5, 5}}, 0, SDLK_UP, 6},
        // Below a locked chapter the search for the highest open one comes back.
        {"0, 1, 3: up from 3 stays", {{0, 8}, {2, 16}}, 3, SDLK_UP, 3},
        {"0, 1, 3: down from 1 falls back to 0", {{0, 8}, {2, 16}}, 1, SDLK_DOWN, 0},
    };
    for (const Case& c : cases) {
        // savedata is rebuilt from scratch for every row, so flags from earlier rows do not open
        // extra chapters.
        savedata = SaveData();
        for (auto d : c.done) savedata.completed[d.first][d.second] = true;
        calccanplays();
        curtitleselection2 = c.from;
        Mix_HaltChannel(-1);
        key(c.key);
        EXPECT_EQ(curtitleselection2, c.to) << c.what;
        EXPECT_TRUE(soundPlaying()) << c.what;
        EXPECT_EQ(tso, 1) << c.what;
    }

    // Select opens the level list at its first level; back returns to the menu.
    savedata.completed[0][8] = true;
    calccanplays();
    // Right on chapter 1 opens its level list with the level cursor moved from 4 to 0. Left goes
    // back one screen, and Escape goes back to the main menu, asking for the list bounds to be
    // reset.
    curtitleselection2 = 1;
    curtitleselection3 = 4;
    key(SDLK_RIGHT);
    EXPECT_EQ(tso, 2);
    EXPECT_EQ(curtitleselection3, 0);
    key(SDLK_LEFT);
    EXPECT_EQ(tso, 1);
    key(SDLK_ESCAPE);
    EXPECT_EQ(tso, 0);
    EXPECT_TRUE(resetlistbounds);
    EXPECT_EQ(gamestate, GS_TITLE);
}

TEST_F(TitleTest, LevelListCyclesThroughPlayableLevels) {
    shippedChapters();
    tso = 2;
    // Per row, the open levels are the completed ones plus the level after them. Done {0, 1, 2}
    // opens 0 to 3, so Up from 0 wraps to 3. With 0 to 9 done in the 17-level chapter, Up from 0
    // stops at 10. ] and [ move like Down and Up.
    struct Case {
        const char* what;
        int chapter;
        std::vector<int> done;
        int from;
        SDLKey key;
        int to;
    } cases[] = {
        {"0 to 3 open: down from 3 wraps to 0", 0, {0, 1, 2}, 3, SDLK_DOWN, 0},
        {"0 to 3 open: up from 0 goes to 3", 0, {0, 1, 2}, 0, SDLK_UP, 3},
        {"0 to 3 open: down from 1", 0, {0, 1, 2}, 1, SDLK_RIGHTBRACKET, 2},
        {"0 to 3 open: up from 2", 0, {0, 1, 2}, 2, SDLK_LEFTBRACKET, 1},
        {"all open: up from 0 to the last", 0, {0, 1, 2, 3, 4, 5, 6, 7}, 0, SDLK_UP, 8},
        {"17 levels: up from 0 to the last open", 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, SDLK_UP,
         10},
    };
    for (const Case& c : cases) {
        savedata = SaveData();
        // Chapter 2 is opened by completing level 8 of chapters 0 and 1 before its own levels are
        // marked.
        if (c.chapter == 2) {
            savedata.completed[0][8] = true;
            savedata.completed[1][8] = true;  // chapters 0 to 2 open
        }
        for (int l : c.done) savedata.completed[c.chapter][l] = true;
        calccanplays();
        curtitleselection2 = c.chapter;
        curtitleselection3 = c.from;
        Mix_HaltChannel(-1);
        key(c.key);
        EXPECT_EQ(curtitleselection3, c.to) << c.what;
        EXPECT_TRUE(soundPlaying()) << c.what;
    }
    // Right selects nothing here; back returns to the chapter list.
    curtitleselection3 = 0;
    // On the shipped level list Right neither starts the level nor leaves the title;
    // StartingLevels starts one with Return.
    key(SDLK_RIGHT);
    EXPECT_EQ(tso, 2);
    EXPECT_FALSE(titleLeave);
    Mix_HaltChannel(-1);
    key(SDLK_LEFT);
    EXPECT_EQ(tso, 1);
    EXPECT_TRUE(soundPlaying());
}

TEST_F(TitleTest, CustomLevelWindowScrollsAndWraps) {
    // The chapter and level windows are checked as begin/end pairs. Three chapters fit as 0 to 3.
    // A chapter of 25 levels shows a window of ten, 0 to 10. With resetlistbounds set, the chapter
    // cursor of 2 goes back to 0.
    customEpisodeList = {{"big", 25}, {"small", 3}, {"empty", 0}};
    tso = 3;
    resetlistbounds = true;
    curtitleselection2 = 2;
    updateScrollWindows();
    EXPECT_EQ(curtitleselection2, 0);
    EXPECT_EQ(std::make_pair(currange2_begin, currange2_end), std::make_pair(0, 3));
    EXPECT_EQ(std::make_pair(currange3_begin, currange3_end), std::make_pair(0, 10));

    // Space on custom chapter 0 enters its level list, which is screen 4.
    key(SDLK_SPACE);
    ASSERT_EQ(tso, 4);
    // The window slides only when the cursor leaves it. At level 9 it is still 0 to 10; at 10 it
    // becomes 1 to 11, and at 15 it is 6 to 16. Going up, the top follows the cursor: 5 gives 5 to
    // 15. Up from 0 wraps to 24 with the last ten, 15 to 25, and Down from 24 wraps back to 0 to
    // 10.
    struct Step {
        SDLKey key;
        int times;
        int level, begin, end;
    } steps[] = {
        {SDLK_DOWN, 9, 9, 0, 10},   {SDLK_DOWN, 1, 10, 1, 11}, {SDLK_DOWN, 5, 15, 6, 16},
        {SDLK_UP, 10, 5, 5, 15},    {SDLK_UP, 5, 0, 0, 10},    {SDLK_UP, 1, 24, 15, 25},
        {SDLK_DOWN, 1, 0, 0, 10},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i) key(s.key);
        updateScrollWindows();
        EXPECT_EQ(curtitleselection3, s.level);
        EXPECT_EQ(std::make_pair(currange3_begin, currange3_end), std::make_pair(s.begin, s.end))
            << "level " << s.level;
    }

    // Another chapter brings its own level window and the cursor to its top.
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    key(SDLK_ESCAPE);
    ASSERT_EQ(tso, 3);
    key(SDLK_DOWN);
    updateScrollWindows();
    EXPECT_EQ(curtitleselection2, 1);
    EXPECT_EQ(curtitleselection3, 0);
    EXPECT_EQ(std::make_pair(currange3_begin, currange3_end), std::make_pair(0, 3));

    // A chapter without level files is listed but cannot be entered.
    key(SDLK_DOWN);
    updateScrollWindows();
    EXPECT_EQ(curtitleselection2, 2);
    EXPECT_EQ(std::make_pair(currange3_begin, currange3_end), std::make_pair(0, 0));
    key(SDLK_SPACE);
    EXPECT_EQ(tso, 3);
    key(SDLK_DOWN);
    EXPECT_EQ(curtitleselection2, 0);
}

TEST_F(TitleTest, ChapterWindowFollowsTheCursor) {
    // Fourteen custom chapters in a window of ten. Down 10 times gives chapter 10 in 1 to 11. Down
    // wraps from 13 to 0 with 0 to 10, and Up from 0 wraps to 13 with 4 to 14. Ten Ups then reach
    // 3, where the window's top follows to 3 to 13.
    for (int i = 0; i < 14; ++i) customEpisodeList.push_back({"c" + std::to_string(10 + i), 1});
    tso = 3;
    resetlistbounds = true;
    updateScrollWindows();
    struct Step {
        SDLKey key;
        int times;
        int chapter, begin, end;
    } steps[] = {
        {SDLK_DOWN, 10, 10, 1, 11}, {SDLK_DOWN, 3, 13, 4, 14}, {SDLK_DOWN, 1, 0, 0, 10},
        {SDLK_UP, 1, 13, 4, 14},    {SDLK_UP, 10, 3, 3, 13},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i) key(s.key);
        updateScrollWindows();
        EXPECT_EQ(curtitleselection2, s.chapter);
        EXPECT_EQ(std::make_pair(currange2_begin, currange2_end), std::make_pair(s.begin, s.end))
            << "chapter " << s.chapter;
    }
}

TEST_F(TitleTest, StartingLevels) {
    // Two shipped and three custom level files are written, the third custom one unreadable.
    // getEpisodeData lists one shipped chapter, and completing its level 0 opens level 1.
    LevelState l = makeLevel({0});
    l.text = "hello";
    l.params.goalRoom = -1;
    folder.writeLevel("alpha", 0, l, false);
    folder.writeLevel("alpha", 1, l, false);
    folder.writeLevel("mine", 0, l, true);
    folder.writeLevel("mine", 1, l, true);
    folder.folder.writeFile("custom/mine/2.dat", "22 serialization::archive 5 broken");
    getEpisodeData();
    ASSERT_EQ(episodeList.size(), 1u);
    savedata.completed[0][0] = true;
    calccanplays();

    // A shipped level.
    tso = 2;
    curtitleselection2 = 0;
    curtitleselection3 = 1;
    // The editor and custom flags are set beforehand, so the checks show that starting a shipped
    // level clears all three.
    editmode = editorenabled = true;
    customchapter = true;
    Mix_HaltChannel(-1);
    key(SDLK_RETURN);
    EXPECT_TRUE(titleLeave);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(curchapter, "alpha");
    EXPECT_EQ(curlevel, 1);
    // episodecount is the chapter's number of level files: two for "alpha", and three for "mine",
    // counting the unreadable one.
    EXPECT_EQ(episodecount, 2);
    EXPECT_FALSE(customchapter);
    EXPECT_FALSE(editmode);
    EXPECT_FALSE(editorenabled);
    EXPECT_FALSE(soundPlaying());  // starting a level makes no sound
    EXPECT_EQ(level.text, "hello");

    // A custom level, with the editor's page back to its first.
    titleLeave = false;
    gamestate = GS_TITLE;
    tso = 4;
    curtitleselection2 = 0;
    curtitleselection3 = 0;
    // The editor page is moved away from the file menu, so the reset on starting a custom level
    // can be seen.
    editor.page = ColourChart;
    key(SDLK_SPACE);
    EXPECT_TRUE(titleLeave);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_TRUE(customchapter);
    EXPECT_EQ(curchapter, "mine");
    EXPECT_EQ(episodecount, 3);
    EXPECT_EQ(editor.page, FileMenu);

    // A level file that cannot be read: the message, and the list stays.
    titleLeave = false;
    gamestate = GS_TITLE;
    curtitleselection3 = 2;
    level.text = "kept";
    // stderr is captured to find the file name in the message, and level.text is set to "kept" to
    // show that the failed load leaves the previous level in place.
    testing::internal::CaptureStderr();
    key(SDLK_SPACE);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(titleLeave);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_EQ(tso, 4);
    EXPECT_NE(err.find("2.dat"), std::string::npos) << err;
    EXPECT_EQ(level.text, "kept");
}

// ---- drawing ----

RGB frontPixel(float nx, float ny) {
    int x, y;
    // Converts window coordinates from -1 to 1 into a pixel, then reads that pixel from the front
    // buffer.
    ndcToPixel(nx, ny, x, y);
    return readFrontPixel(x, y);
}

// A one-pixel line may land on either side of a pixel boundary: the brightest
// of the pixel and its left and right neighbours.
RGB lineAt(float nx, float ny) {
    int x, y;
    ndcToPixel(nx, ny, x, y);
    RGB best{0, 0, 0};
    for (int dx = -1; dx <= 1; ++dx) {
        RGB p = readFrontPixel(x + dx, y);
        // Only the red channel decides which pixel is brightest, since the colours read here are
        // grey.
        if (p.r > best.r) best = p;
    }
    return best;
}

RGB grey(float g) { return RGB{g, g, g}; }

testing::AssertionResult isGrey(const RGB& p, float g) {
    // Allows 0.03 per channel, and on failure prints the colour that was read next to the grey
    // that was wanted.
    if (near(p, grey(g), 0.03f)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << p.r << " " << p.g << " " << p.b << " want grey " << g;
}

// Appends the description to the failure message, so a failing row or point can be identified.
#define EXPECT_GREY(where, level, what) EXPECT_TRUE(isGrey((where), (level))) << what

TEST_F(TitleTest, MainMenuDrawing) {
    // With item 2 selected, the box behind "editor" is drawn at 0.5. "custom" is full white only
    // when a custom chapter exists, and otherwise it is drawn at 0.5.
    for (bool custom : {false, true}) {
        customEpisodeList.clear();
        if (custom) customEpisodeList.push_back({"mine", 1});
        tso = 0;
        curtitleselection1 = 2;
        titletick = 1;
        draw_title();
        const char* what = custom ? "with custom" : "no custom";
        EXPECT_GREY(lineAt(0.3f, 0.5f), 1, what);  // the line
        EXPECT_GREY(lineAt(0.3f, -0.99f), 1, what);
        EXPECT_GREY(frontPixel(0.4f, -0.30f), 1, what);        // "play"
        EXPECT_GREY(frontPixel(0.4f, -0.45f), custom ? 1 : 0.5f, what);  // "custom"
        EXPECT_GREY(frontPixel(0.4f, -0.60f), 1, what);        // "editor" on its box
        EXPECT_GREY(frontPixel(0.4f, -0.75f), 1, what);        // "quit"
        EXPECT_GREY(frontPixel(0.85f, -0.62f), 0.5f, what);    // the box right of "editor"
        EXPECT_GREY(frontPixel(0.85f, -0.47f), 0, what);       // no box by "custom"
        EXPECT_GREY(frontPixel(-0.85f, 0.05f), 1, what);       // the "l" of the title
        EXPECT_GREY(frontPixel(-0.5f, 0.5f), 0, what);
    }

    // During the fade-in: a shorter line, a faint title, no menu yet.
    titletick = 0.2f;
    // Each draw_title call during the fade-in raises titletick by 0.01, from 0.2 to 0.21 here. The
    // title's brightness follows the tick, and the line ends at -0.42.
    draw_title();
    EXPECT_NEAR(titletick, 0.21f, 1e-5);
    EXPECT_GREY(lineAt(0.3f, -0.3f), 1, "line reaches -0.42");
    EXPECT_GREY(lineAt(0.3f, -0.5f), 0, "line ends at -0.42");
    EXPECT_GREY(frontPixel(-0.85f, 0.05f), 0.21f, "faint title");
    EXPECT_GREY(frontPixel(0.4f, -0.30f), 0, "no menu");
}

TEST_F(TitleTest, ListDrawingColours) {
    shippedChapters();
    savedata.completed[0][8] = true;  // chapters 0 and 1 open
    savedata.completed[1][0] = true;
    savedata.completed[1][1] = true;  // chapter 1: 0, 1 done, 2 open
    calccanplays();
    customEpisodeList = {{"zed", 4}, {"bee", 2}};

    // Row r of the column at x0: a point of its box right of the text, and the
    // top-left cell of its first letter.
    auto boxAt = [](float x0, int r) { return frontPixel(x0 + 0.05f + 0.66f, 0.7f - 0.15f * (r + 1) - 0.05f); };
    auto textAt = [](float x0, int r) { return frontPixel(x0 + 0.05f, 0.7f - 0.15f * (r + 1)); };
    const float C = -0.92f, L = 0.09f;

    struct Row {
        bool chapterColumn;
        int r;
        // Expected values: a box is 0.3 on the highlighted row, 0.1 on an open row and 0 on a
        // locked one. Text is 1 on the highlighted row and 0.5 elsewhere. The header of the column
        // in use is 1, and the other is 0.5.
        float box, text;
    };
    struct Case {
        int tso, chapter, level;
        std::vector<Row> rows;
        float chapterHeader, levelHeader;
    } cases[] = {
        // Shipped chapters with the preview of chapter 1.
        {1, 1, 0,
         {{true, 0, 0.1f, 0.5f}, {true, 1, 0.3f, 1}, {true, 2, 0, 0.5f}, {true, 6, 0, 0.5f},
          {false, 0, 0.1f, 0.5f}, {false, 1, 0.1f, 0.5f}, {false, 2, 0.1f, 1}, {false, 3, 0, 0.5f},
          {false, 8, 0, 0.5f}},
         1, 0.5f},
        // Its level list, level 2 highlighted.
        {2, 1, 2,
         {{true, 1, 0.3f, 1}, {true, 0, 0.1f, 0.5f}, {false, 0, 0.1f, 0.5f}, {false, 2, 0.3f, 1},
          {false, 3, 0, 0.5f}},
         0.5f, 1},
        // Custom chapters: no locking.
        {3, 0, 0,
         {{true, 0, 0.3f, 1}, {true, 1, 0.1f, 0.5f}, {false, 0, 0.1f, 0.5f}, {false, 3, 0.1f, 0.5f}},
         1, 0.5f},
        {4, 0, 1,
         {{true, 0, 0.3f, 1}, {false, 0, 0.1f, 0.5f}, {false, 1, 0.3f, 1}, {false, 2, 0.1f, 0.5f}},
         0.5f, 1},
    };
    for (const Case& c : cases) {
        tso = c.tso;
        resetlistbounds = true;
        // The scroll windows are rebuilt for each screen before drawing, because draw_title uses
        // the window ranges.
        updateScrollWindows();
        curtitleselection2 = c.chapter;
        curtitleselection3 = c.level;
        titletick = 1;
        draw_title();
        std::string what = "tso " + std::to_string(c.tso);
        for (const Row& r : c.rows) {
            float x0 = r.chapterColumn ? C : L;
            std::string row = what + (r.chapterColumn ? " chapter row " : " level row ") +
                              std::to_string(r.r);
            EXPECT_GREY(boxAt(x0, r.r), r.box, row + " box");
            EXPECT_GREY(textAt(x0, r.r), r.text, row + " text");
        }
        EXPECT_GREY(frontPixel(C, 0.7f), c.chapterHeader, what + " chapter header");
        EXPECT_GREY(frontPixel(L, 0.7f), c.levelHeader, what + " level header");
        EXPECT_GREY(lineAt(-0.01f, -0.9f), 1, what + " line");
        // Only ten rows fit, so the place of an eleventh row stays black.
        EXPECT_GREY(frontPixel(L + 0.05f, 0.7f - 0.15f * 11), 0, what + " no 11th row");
    }
}

TEST_F(TitleTest, LongChapterNamesAreCut) {
    // A 17-letter name is used, so the cut at 13 letters is visible. The x positions step by one
    // letter width of 0.056 from the start of the text.
    customEpisodeList = {{"abcdefghijklmnopq", 1}};
    tso = 3;
    resetlistbounds = true;
    titletick = 1;
    draw_title();
    // 13 letters of 0.056 each: the 13th ("m") is drawn, the 14th ("n") is not.
    float x = -0.92f + 0.05f, y = 0.7f - 0.15f;
    EXPECT_GREY(frontPixel(x + 12 * 0.056f, y), 1, "13th letter");
    EXPECT_GREY(frontPixel(x + 13 * 0.056f, y), 0, "no 14th letter");
}


// With the head-up display, a level row carries a tick when the level is done
// and a page when it is a page of story; a list that goes on beyond its window
// shows an arrow that way. Without it the rows are as they always were.
TEST_F(TitleTest, ListMarksWithTheHeadUpDisplay) {
    shippedChapters();
    // Level 1 has no objective and a goal room, so it counts as a page of story. Level 0 is marked
    // as done, and the fourteen custom levels overflow a window of ten.
    LevelState page = makeLevel({0});
    page.params.goalRoom = 0;  // no objective, a goal room: a page of text
    folder.writeLevel("a", 1, page, false);
    folder.writeLevel("a", 0, makeLevel({0}), false);
    savedata.completed[0][0] = true;
    calccanplays();
    customEpisodeList = {{"long", 14}};

    // Pixels of a kind in a box of window units.
    auto count = [](float x0, float y0, float x1, float y1, bool (*kind)(const RGB&)) {
        // Samples every 0.004 window units. y runs from y1 up to y0, because the callers pass the
        // top edge as y0.
        int n = 0;
        for (float x = x0; x < x1; x += 0.004f)
            for (float y = y1; y < y0; y += 0.004f) n += kind(frontPixel(x, y));
        return n;
    };
    // A tick pixel is bright green with little red, and a light pixel is any with red above 0.4.
    auto green = [](const RGB& p) { return p.g > 0.8f && p.r < 0.5f; };
    auto light = [](const RGB& p) { return p.r > 0.4f; };
    const float L = 0.09f + 0.05f;
    auto rowY = [](int r) { return 0.7f - 0.15f * (r + 1); };
    for (bool hud : {false, true}) {
        SCOPED_TRACE(hud);
        HUD = hud;
        tso = 2;
        resetlistbounds = true;
        updateScrollWindows();
        curtitleselection2 = 0;
        curtitleselection3 = 2;
        forgetStoryPages();
        draw_title();
        // Each mark is expected exactly when HUD is on. Without the head-up display, every count
        // over these boxes must be zero.
        EXPECT_EQ(count(L + 0.63f, rowY(0) + 0.02f, L + 0.69f, rowY(0) - 0.06f, green) > 0, hud) << "tick";
        EXPECT_EQ(count(L + 0.63f, rowY(1) + 0.02f, L + 0.69f, rowY(1) - 0.06f, green), 0) << "no tick";
        EXPECT_EQ(count(L + 0.57f, rowY(1) + 0.02f, L + 0.62f, rowY(1) - 0.06f, light) > 0, hud) << "page";
        EXPECT_EQ(count(L + 0.57f, rowY(0) + 0.02f, L + 0.62f, rowY(0) - 0.06f, light), 0) << "no page";

        tso = 4;  // 14 custom levels in a window of 10
        resetlistbounds = true;
        updateScrollWindows();
        curtitleselection2 = 0;
        curtitleselection3 = 0;
        draw_title();
        const float ax = L + 0.325f;
        // The down arrow sits centred in the column just below row 10. No up arrow is drawn above
        // row 0, because the window starts at the top of the list.
        EXPECT_EQ(count(ax - 0.04f, rowY(10) + 0.05f, ax + 0.04f, rowY(10), light) > 0, hud) << "down";
        EXPECT_EQ(count(ax - 0.04f, rowY(0) + 0.1f, ax + 0.04f, rowY(0) + 0.05f, light), 0) << "no up";
    }
    // HUD is a global, so it is switched back off for the tests that follow.
    HUD = false;
}
}  // namespace
