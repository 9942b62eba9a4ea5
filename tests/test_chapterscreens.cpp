// The editor's chapter screens: chapter list, name entry, level list with its
// insertion points, "save as", on real files, and what the screens draw.
#include <string>
#include <vector>

#include <GL/gl.h>
#include <boost/filesystem.hpp>

#include "editor/chapterscreens.h"
#include "progress/title.h"
#include "render/font.h"
#include "shell/audio.h"
#include "app/game.h"
#include "support/levelfixtures.h"
#include "support/glcontext.h"
#include "test_editor_fixture.h"

namespace fs = boost::filesystem;

namespace {

// Drives the editor's chapter screens with simulated keys and checks the results both on chapter
// folders under custom/ and in the shared globals. The screen is held in tso (5 chapter list, 6
// and 9 name entry, 7 level list). The chapter row is curtitleselection2, and the level cursor is
// curtitleselection3 with beforeselection3 and afterselection3. Most actions fire on a key release
// (screenKeyUp), but a name is confirmed by a Return key-down with character 13. That means the
// following Return release can act on the screen the commit led to. The last test draws the
// screens and reads pixels back against the font's 3-by-4 cells.
void commit() {
    screenKeyDown(SDLK_RETURN, 13);
}

// The level cursor as text: "before", "k" or "after k".
std::string cursor() {
    // beforeselection3 wins over the other two fields; for example, afterselection3 set with
    // curtitleselection3 = 2 reads "after 2".
    if (beforeselection3) return "before";
    return (afterselection3 ? "after " : "") + std::to_string(curtitleselection3);
}

class ChapterScreens : public EditorTest {
protected:
    // Clears the flags the screens set, so each test can check them after its keys, and starts on
    // the title screen with the editor off.
    ChapterScreens() {
        titleLeave = titleEnteredChapter = titleCreatedChapter = false;
        editorenabled = editmode = false;
        gamestate = GS_TITLE;
        titletick = 1;
    }
    // On the level list of chapter `name`, the cursor at `pos` steps from "before".
    void onLevelList(const std::string& name, int steps) {
        getEpisodeData();
        tso = 5;
        curtitleselection2 = findIndex(name);
        screenKeyUp(SDLK_SPACE);
        ASSERT_EQ(tso, 7);
        for (int i = 0; i < steps; ++i) screenKeyUp(SDLK_DOWN);
    }
    static int findIndex(const std::string& name) {
        // The index in customEpisodeList is the chapter's row on the list; -1 when no chapter has
        // the name.
        for (size_t i = 0; i < customEpisodeList.size(); ++i)
            if (customEpisodeList[i].name == name) return (int)i;
        return -1;
    }
    std::vector<std::string> texts(const std::string& name, int n) {
        std::vector<std::string> out;
        // Reads levels 0 to n-1 so a test can compare a chapter's whole content and order in one
        // check.
        for (int k = 0; k < n; ++k) out.push_back(textOf("custom/" + name + "/" + std::to_string(k) + ".dat"));
        return out;
    }
};

}  // namespace

TEST_F(ChapterScreens, ChapterListWrapsPastTheNewRow) {
    makeChapter("alpha", 1);
    makeChapter("beta", 1);
    makeChapter("gamma", 1);
    tso = 5;
    curtitleselection2 = 0;
    std::vector<int> rows;
    // With three chapters, Down goes 0, 1, 2 and then back to 0, skipping the --new-- row. Left
    // bracket from 0 reaches -1, and Up from -1 wraps to 2.
    for (int sym : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_LEFTBRACKET, SDLK_UP, SDLK_UP}) {
        screenKeyUp(sym);
        rows.push_back(curtitleselection2);
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 0, -1, 2, 1}));
    screenKeyUp(SDLK_ESCAPE);
    EXPECT_EQ(tso, 0);
}

TEST_F(ChapterScreens, TheLevelCursorTakesTwoNPlusOnePositions) {
    makeChapter("three", 3);
    onLevelList("three", 0);
    EXPECT_TRUE(titleEnteredChapter);
    std::vector<std::string> seen{cursor()};
    // Three levels give 2*3+1 = 7 positions; the seventh right bracket wraps from "after 2" back
    // to "before", and Up from "before" wraps the other way.
    for (int i = 0; i < 7; ++i) {
        screenKeyUp(SDLK_RIGHTBRACKET);
        seen.push_back(cursor());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "0", "after 0", "1", "after 1", "2", "after 2",
                                              "before"}));
    screenKeyUp(SDLK_UP);
    EXPECT_EQ(cursor(), "after 2");
    screenKeyUp(SDLK_LEFT);
    EXPECT_EQ(tso, 5);
}

TEST_F(ChapterScreens, NamingANewChapterCreatesItWithABlankLevel) {
    makeChapter("zzz", 1);
    tso = 5;
    // Row -1 is the --new-- row, whose Return release opens name entry.
    curtitleselection2 = -1;
    screenKeyUp(SDLK_RETURN);
    ASSERT_EQ(tso, 6);
    typeName("My Long ChapterName");
    // Typing keeps only the first 13 characters and lowers them: "My Long ChapterName" becomes "my
    // long chapt", and Backspace (a key-down with character 8) drops the t.
    EXPECT_EQ(enteringname, "my long chapt");  // 13 characters, lower case
    screenKeyDown(SDLK_BACKSPACE, 8);
    EXPECT_EQ(enteringname, "my long chap");
    commit();
    EXPECT_TRUE(fs::is_directory("custom/my long chap"));
    EXPECT_EQ(textOf("custom/my long chap/0.dat"), "custom level");
    EXPECT_EQ(tso, 5);
    EXPECT_EQ(curtitleselection2, findIndex("my long chap"));
    EXPECT_EQ(curchapter, "my long chap");
    EXPECT_TRUE(titleCreatedChapter);
    EXPECT_FALSE(titleLeave);
    // the release of Return then opens the new chapter's level list
    screenKeyUp(SDLK_RETURN);
    EXPECT_EQ(tso, 7);
}

TEST_F(ChapterScreens, NamesThatAreNoFolderNamesAreNotCommitted) {
    makeChapter("keep", 1);
    // Each rejected name keeps the screen on 6 with the typed text intact. Only the empty name is
    // refused without a message on stderr.
    for (std::string name : {".", "..", "a/b", "a\\b", "x\ty", ""}) {
        SCOPED_TRACE(name);
        tso = 6;
        enteringname.clear();
        typeName(name);
        testing::internal::CaptureStderr();
        commit();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(tso, 6);
        EXPECT_EQ(enteringname, name);
        EXPECT_EQ(err.empty(), name.empty());
        EXPECT_FALSE(titleCreatedChapter);
    }
    getEpisodeData();
    // Only "keep" remains, so none of the rejected names left a folder behind.
    EXPECT_EQ(customEpisodeList.size(), 1u);
    EXPECT_FALSE(fs::exists("custom/a"));
}

TEST_F(ChapterScreens, AnExistingNameSelectsThatChapter) {
    makeChapter("apple", 1);
    makeChapter("pear", 2);
    // Name entry 9 with an existing name moves to that chapter's row on the list and leaves its
    // level files as they were.
    tso = 9;
    typeName("pear");
    commit();
    EXPECT_EQ(tso, 5);
    EXPECT_EQ(curtitleselection2, 1);
    EXPECT_EQ(texts("pear", 2), (std::vector<std::string>{"level 0", "level 1"}));
}

TEST_F(ChapterScreens, ANameThatCannotBecomeAFolderLeavesTheScreenAsItWas) {
    // A plain file at the chapter's path stops the folder from being made, and the message names
    // the chapter.
    folder.folder.writeFile("custom/plain", "a file where the folder would go");
    tso = 9;
    typeName("plain");
    testing::internal::CaptureStderr();
    commit();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tso, 9);
    EXPECT_NE(err.find("plain"), std::string::npos);
    EXPECT_FALSE(titleCreatedChapter);
}

TEST_F(ChapterScreens, BackKeysOfTheNameEntries) {
    struct Case {
        int from, to;
    } cases[] = {{6, 5}, {9, 0}};
    for (const Case& c : cases) {
        tso = c.from;
        // Space does not leave either name entry; Escape returns from 6 to the chapter list and
        // from 9 to screen 0.
        screenKeyUp(SDLK_SPACE);
        EXPECT_EQ(tso, c.from);
        screenKeyUp(SDLK_ESCAPE);
        EXPECT_EQ(tso, c.to);
    }
}

TEST_F(ChapterScreens, SelectingOpensOrInsertsALevel) {
    struct Case {
        const char* name;
        int steps;  // from "before"
        std::vector<std::string> after;
        int curlevel;
    } cases[] = {
        {"open level 2", 5, {"level 0", "level 1", "level 2", "level 3"}, 2},
        {"insert after 1", 4, {"level 0", "level 1", "custom level", "level 2", "level 3"}, 2},
        {"insert before 0", 0, {"custom level", "level 0", "level 1", "level 2", "level 3"}, 0},
        {"insert after 3", 8, {"level 0", "level 1", "level 2", "level 3", "custom level"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chapter is rebuilt and the game and editor flags reset for each case, since the
        // previous case opened a level and switched the editor on.
        fs::remove_all("custom/four");
        makeChapter("four", 4);
        onLevelList("four", c.steps);
        gamestate = GS_TITLE;
        editmode = editorenabled = false;
        screenKeyUp(SDLK_SPACE);
        EXPECT_EQ(texts("four", (int)c.after.size()), c.after);
        // No file beyond the new count is written, so an insertion shifts files rather than
        // duplicating one.
        EXPECT_FALSE(fs::exists("custom/four/" + std::to_string(c.after.size()) + ".dat"));
        EXPECT_EQ(curlevel, c.curlevel);
        EXPECT_EQ(curchapter, "four");
        EXPECT_EQ(episodecount, (int)c.after.size());
        EXPECT_EQ(level.text, c.after[c.curlevel]);
        EXPECT_EQ(gamestate, GS_PLAY);
        EXPECT_TRUE(editmode && editorenabled && customchapter && resetlistbounds && titleLeave);
        titleLeave = false;
    }
}

TEST_F(ChapterScreens, RightDoesNotSelectOnTheLevelList) {
    makeChapter("one", 1);
    onLevelList("one", 1);
    screenKeyUp(SDLK_RIGHT);
    EXPECT_EQ(tso, 7);
    EXPECT_FALSE(titleLeave);
}

TEST_F(ChapterScreens, SaveAsOntoALevelAnInsertionPointOrANewChapter) {
    struct Case {
        const char* name;
        int steps;
        std::vector<std::string> after;
        bool asks;  // replacing a level asks first
    } cases[] = {
        {"onto level 1", 3, {"level 0", "edited"}, true},
        {"after level 1", 4, {"level 0", "level 1", "edited"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("custom/pair");
        makeChapter("pair", 2);
        onLevelList("pair", c.steps);
        play.startLevel(levelWithText("edited"));
        gamestate = GS_TITLE;
        saveasmode = true;
        screenKeyUp(SDLK_SPACE);
        if (c.asks) {
            EXPECT_EQ(texts("pair", 2), (std::vector<std::string>{"level 0", "level 1"}));
            EXPECT_TRUE(saveasmode);
            screenKeyUp(SDLK_SPACE);
        }
        EXPECT_EQ(texts("pair", (int)c.after.size()), c.after);
        EXPECT_EQ(level.text, "edited");
        EXPECT_FALSE(saveasmode);
        EXPECT_EQ(gamestate, GS_PLAY);
        titleLeave = false;
    }
    // into a new chapter: the edited level becomes its level 0
    tso = 5;
    saveasmode = true;
    curtitleselection2 = 0;
    // Up from row 0 reaches the --new-- row, where Space opens name entry (tso 6) instead of a
    // level list.
    screenKeyUp(SDLK_UP);
    screenKeyUp(SDLK_SPACE);
    ASSERT_EQ(tso, 6);
    typeName("fresh");
    commit();
    EXPECT_EQ(textOf("custom/fresh/0.dat"), "edited");
    EXPECT_EQ(curchapter, "fresh");
    EXPECT_EQ(curlevel, 0);
    EXPECT_EQ(episodecount, 1);
    EXPECT_EQ(level.text, "edited");
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_TRUE(titleLeave && editmode && editorenabled && !saveasmode);
}

TEST_F(ChapterScreens, EscapeDuringSaveAsGoesBackToTheEditor) {
    makeChapter("one", 1);
    tso = 5;
    saveasmode = true;
    curtitleselection2 = 0;
    curtitleselection2old = 0;
    curtitleselection3old = 4;
    level.text = "unsaved";
    // Left would leave the list outside "save as", but here it does nothing.
    screenKeyUp(SDLK_LEFT);  // only Escape acts here
    EXPECT_EQ(tso, 5);
    screenKeyUp(SDLK_ESCAPE);
    EXPECT_EQ(gamestate, GS_PLAY);
    // The level cursor is put back from curtitleselection3old, and the edited text survives
    // without being saved.
    EXPECT_EQ(curtitleselection3, 4);
    EXPECT_FALSE(saveasmode);
    EXPECT_TRUE(titleLeave);
    EXPECT_EQ(level.text, "unsaved");
}

// A level whose file cannot be used is never opened, so no later save can
// replace that file: the screen stays as it was, with the loader's message.
TEST_F(ChapterScreens, AnUnreadableLevelIsNotOpened) {
    makeChapter("mixed", 2);
    fixtures::FileVersions newer;
    // A level state version of 9 is one this loader refuses, so the file cannot be opened.
    newer.levelState = 9;
    const std::string bad = fixtures::levelFileText(fixtures::storedLevel(2), newer);
    fixtures::writeWholeFile("custom/mixed/0.dat", bad);
    onLevelList("mixed", 1);  // on level 0
    testing::internal::CaptureStderr();
    screenKeyUp(SDLK_SPACE);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("mixed/0.dat"), std::string::npos) << err;
    EXPECT_EQ(tso, 7);
    EXPECT_FALSE(titleLeave);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_FALSE(editorenabled);
    // The music volume stays at 1.0, so the failed opening left the music as it was.
    EXPECT_FLOAT_EQ(musicvolume(), 1.0f);
    EXPECT_EQ(fixtures::readWholeFile("custom/mixed/0.dat"), bad);
    // the readable level beside it still opens
    screenKeyUp(SDLK_DOWN);
    screenKeyUp(SDLK_DOWN);
    screenKeyUp(SDLK_SPACE);
    EXPECT_TRUE(titleLeave);
    EXPECT_EQ(level.text, "level 1");
    EXPECT_EQ(curlevel, 1);
}

// "save as" naming an existing chapter whose level 0 cannot be opened (or
// that has no level) stays on the chapter list with the edited level.
TEST_F(ChapterScreens, SaveAsIntoAChapterWhoseFirstLevelCannotBeOpened) {
    const char* const cases[] = {"unreadable", "empty"};
    // Each case starts over from a three-level "home" chapter with level 2 open in the editor.
    // "empty" is a folder with no level, and "unreadable" holds text that is not a level.
    for (const std::string which : cases) {
        SCOPED_TRACE(which);
        fs::remove_all("custom/" + which);
        makeChapter("home", 3);
        if (which == "empty") {
            fs::create_directories("custom/empty");
        } else {
            makeChapter(which, 1);
            fixtures::writeWholeFile("custom/unreadable/0.dat", "this is not a level\n");
        }
        getEpisodeData();
        openForEditing("home", 3, 2);
        level.text = "edited";
        gamestate = GS_TITLE;
        saveasmode = true;
        tso = 6;
        enteringname.clear();
        typeName(which);
        testing::internal::CaptureStderr();
        commit();
        testing::internal::GetCapturedStderr();
        // the chapter exists: "save as" goes on in its level list
        EXPECT_EQ(tso, 7);
        EXPECT_EQ(curtitleselection2, findIndex(which));
        EXPECT_TRUE(saveasmode);
        EXPECT_FALSE(titleLeave);
        EXPECT_EQ(gamestate, GS_TITLE);
        EXPECT_EQ(level.text, "edited");
        EXPECT_EQ(curchapter, "home");
        EXPECT_EQ(curlevel, 2);
        // Escape goes back to editing the level, still tied to its own file.
        screenKeyUp(SDLK_RETURN);  // the release of the Return that committed
        screenKeyUp(SDLK_ESCAPE);
        EXPECT_EQ(tso, 5);
        screenKeyUp(SDLK_ESCAPE);
        EXPECT_EQ(gamestate, GS_PLAY);
        EXPECT_EQ(level.text, "edited");
        // The level count came back with the chapter: 1 and 2 still step
        // through the three levels of "home".
        EXPECT_EQ(episodecount, 3);
        press(SDLK_1, '1');
        EXPECT_EQ(curlevel, 1);
        EXPECT_EQ(level.text, "level 1");
        press(SDLK_2, '2');
        EXPECT_EQ(curlevel, 2);
        EXPECT_EQ(level.text, "level 2");
        titleLeave = false;
    }
}

// A chapter folder made after the lists were read is found on Return.
TEST_F(ChapterScreens, AChapterFolderMadeSinceTheLastScanIsFound) {
    makeChapter("old", 1);
    folder.writeLevel("late", 0, levelWithText("late level"));  // the lists do not know it
    tso = 6;
    typeName("late");
    testing::internal::CaptureStderr();
    commit();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    // Screen 5 with the new chapter's row shows the folders were scanned again on commit instead
    // of the name being taken as new.
    EXPECT_EQ(tso, 5);
    EXPECT_EQ(curtitleselection2, findIndex("late"));
    EXPECT_EQ(textOf("custom/late/0.dat"), "late level");
}

TEST_F(ChapterScreens, AFailedInsertionPutsTheFilesBack) {
    makeChapter("holes", 4);
    fs::remove("custom/holes/2.dat");
    onLevelList("holes", 0);
    // Folder and list now disagree: the list counts 4 levels while 2.dat is gone. Inserting before
    // level 0 then has to move a file that is not there.
    customEpisodeList[findIndex("holes")].levelCount = 4;  // a list older than the folder
    testing::internal::CaptureStderr();
    screenKeyUp(SDLK_SPACE);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("2.dat"), std::string::npos) << err;
    // Levels 0, 1 and 3 keep their names after the failure, and the gap at 2 is left where it was.
    EXPECT_EQ(texts("holes", 4), (std::vector<std::string>{"level 0", "level 1", "(missing)", "level 3"}));
    EXPECT_FALSE(fs::exists("custom/holes/4.dat"));
    EXPECT_EQ(tso, 7);
    EXPECT_FALSE(titleLeave);
    // The count is read again from the folder, which now holds three level files.
    EXPECT_EQ(customEpisodeList[findIndex("holes")].levelCount, 3);  // re-read
}

TEST_F(ChapterScreens, TheLevelWindowScrollsByOneRow) {
    makeChapter("long", 12);
    onLevelList("long", 0);
    // With 12 levels, the window shows 10 rows from 0 up to (not including) 10.
    adjustListWindows(true, false);
    EXPECT_EQ(currange3_begin, 0);
    EXPECT_EQ(currange3_end, 10);
    // 21 Downs from "before" reach position 21 = 2*10+1, which is level 10.
    for (int i = 0; i < 21; ++i) screenKeyUp(SDLK_DOWN);  // onto level 10
    ASSERT_EQ(cursor(), "10");
    adjustListWindows(false, false);
    // Level 10 is just past the window's end, so the window moves by one row, to 1 through 10.
    EXPECT_EQ(currange3_begin, 1);
    EXPECT_EQ(currange3_end, 11);
}

namespace {

RGB atNdc(float x, float y) {
    int px, py;
    // Maps a point in normalised device coordinates to a pixel and reads its colour.
    ndcToPixel(x, y, px, py);
    return readPixel(px, py);
}

// Counts glyph cells whose pixel disagrees with the font. Each character is 12 cells, 3 wide and 4
// high, each 0.2*0.07 = 0.014 wide, and characters sit 0.2*0.28 = 0.056 apart. A pixel counts as
// lit only when all three channels exceed 0.9, and a character with no glyph (g < 0) must show no
// lit cell.
int textMismatches(float x, float y, const std::string& s) {
    int bad = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        int g = chartonum(s[i]);
        for (int cell = 0; cell < 12; ++cell) {
            bool lit = g >= 0 && pfont[g][cell];
            RGB p = atNdc(x + 0.2f * (0.28f * i + 0.07f * (cell % 3)), y - 0.2f * 0.07f * (cell / 3));
            if ((p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) != lit) ++bad;
        }
    }
    return bad;
}

// Colours of the list boxes: dark for an unselected row, light for the selected one.
const RGB dark{0.1f, 0.1f, 0.1f}, light{0.3f, 0.3f, 0.3f};

}  // namespace

TEST_F(ChapterScreens, DrawnScreens) {
    makeChapter("alpha", 2);
    makeChapter("beta", 3);
    glClearColor(0, 0, 0, 1);

    // chapter list, second chapter selected
    tso = 5;
    curtitleselection2 = 1;
    currange2_begin = 0;
    currange2_end = 2;
    adjustListWindows(false, false);
    drawEditScreen();
    glFinish();
    EXPECT_EQ(textMismatches(-0.92f, 0.7f, "edit chapter"), 0);
    // Chapter rows run down from 0.55 (--new--) in steps of 0.15, so alpha is at 0.40 and beta at
    // 0.25. The box's right half is sampled 0.6 in from the text's start.
    EXPECT_TRUE(near(atNdc(-0.87f + 0.6f, 0.40f - 0.04f), dark));   // alpha's box
    EXPECT_TRUE(near(atNdc(-0.87f + 0.6f, 0.25f - 0.04f), light));  // beta's box
    EXPECT_EQ(textMismatches(-0.87f, 0.25f, "beta"), 0);
    EXPECT_TRUE(near(atNdc(-0.87f - 0.04f, 0.55f - 0.02f), RGB{0, 0, 0}));  // no box for --new--
    // The right column previews the selected chapter's levels. Beta has three, at rows 0 to 2, so
    // row 3 stays black.
    EXPECT_TRUE(near(atNdc(0.14f + 0.6f, 0.55f - 0.15f * 2 - 0.04f), dark));  // preview of level 2
    EXPECT_TRUE(near(atNdc(0.14f + 0.6f, 0.55f - 0.15f * 3 - 0.04f), RGB{0, 0, 0}));
    EXPECT_TRUE(near(atNdc(-0.01f, -0.5f), RGB{1, 1, 1}));  // the right column's divider

    // level list, cursor after level 0: an "insert new" row follows it
    tso = 7;
    beforeselection3 = false;
    afterselection3 = true;
    curtitleselection3 = 0;
    adjustListWindows(false, false);
    drawEditScreen();
    glFinish();
    // With the cursor after level 0, an "insert new" row is drawn at 0.40, indented by 0.05. It
    // pushes level 1 down to 0.25.
    EXPECT_EQ(textMismatches(0.14f + 0.05f, 0.40f, "insert new"), 0);
    EXPECT_TRUE(near(atNdc(0.19f + 0.6f, 0.40f - 0.04f), light));
    EXPECT_TRUE(near(atNdc(0.14f + 0.6f, 0.55f - 0.04f), dark));   // level 0
    EXPECT_TRUE(near(atNdc(0.14f + 0.6f, 0.25f - 0.04f), dark));   // level 1 below the insertion
    EXPECT_EQ(textMismatches(0.09f, 0.7f, "select episode"), 0);

    // first chapter name entry
    tso = 9;
    enteringname = "caves";
    drawNoChapterScreen();
    glFinish();
    EXPECT_EQ(textMismatches(0.09f, 0.7f, "enter name"), 0);
    EXPECT_EQ(textMismatches(0.14f, 0.55f, "caves"), 0);
    EXPECT_EQ(textMismatches(-0.87f, 0.55f, "--new--"), 0);
    EXPECT_TRUE(near(atNdc(0.14f + 0.6f, 0.55f - 0.04f), light));
}
