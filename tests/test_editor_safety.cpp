// The editor never loses an author's work: deletions that leave the author's
// other files alone, "save as" that never drops or silently replaces a level,
// a portal mark that cannot outlive its room, saves that are always readable,
// and (editorsafety) the questions before unsaved edits go, with undo and redo.
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "level/levelfile.h"
#include "shell/notice.h"
#include "support/gamefolder.h"
#include "support/levelfixtures.h"
#include "test_editor_fixture.h"

namespace fs = boost::filesystem;

namespace {

class EditorSafety : public EditorTest {
protected:
    std::string bytes(const std::string& path) { return folder.folder.readFile(path); }
    bool loads(const std::string& path) {
        LevelState l;
        try {
            readlevel(path.c_str(), l);
            return true;
        } catch (const LevelFileError&) {
            return false;
        }
    }
    void selectFileRow(int row) {
        press(SDLK_F1);
        editor.selection = row;
    }
    // "Save as" from the file page: the level list of the first chapter, its
    // cursor before level 0, the release of the key that got there handled.
    void saveAsFromTheTop() {
        selectFileRow(2);
        space();
        screenKeyUp(SDLK_SPACE);
        curtitleselection2 = 0;
        curtitleselection3 = 0;
        beforeselection3 = true;
        afterselection3 = false;
    }
    // One edit of the level in memory (a letter of its text), back on the file page.
    void edit() {
        press(SDLK_F5);
        typeChar('z');
        press(SDLK_F1);
    }
};

void touch(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

}  // namespace

// Deleting the last level removes that file only: the author's notes and
// drafts stay, and so does the folder that holds them.
TEST_F(EditorSafety, DeletingTheOnlyLevelKeepsTheAuthorsOtherFiles) {
    makeChapter("abc", 1);
    touch("custom/abc/notes.txt", "ideas");
    touch("custom/abc/drafts/a.dat.txt", "draft");
    openForEditing("abc", 1, 0);
    selectFileRow(4);
    editor.confirmDelete = true;
    space();
    EXPECT_FALSE(fs::exists("custom/abc/0.dat"));
    EXPECT_EQ(bytes("custom/abc/notes.txt"), "ideas");
    EXPECT_EQ(bytes("custom/abc/drafts/a.dat.txt"), "draft");
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_NE(currentNotice().find("custom/abc"), std::string::npos) << currentNotice();

    // with nothing else in it, the folder goes
    fs::remove_all("custom/abc");
    makeChapter("abc", 1);
    gamestate = GS_PLAY;
    wantquit = false;
    openForEditing("abc", 1, 0);
    editor.selection = 4;
    editor.confirmDelete = true;
    space();
    EXPECT_FALSE(fs::exists("custom/abc"));
}

// The count comes from the disk at the moment of deleting, not from when the
// level was opened: levels added since are kept, and a level path that is a
// folder with files in it is never emptied.
TEST_F(EditorSafety, DeletionUsesTheChapterAsItIsNow) {
    makeChapter("abc", 1);
    openForEditing("abc", 1, 0);
    folder.writeLevel("abc", 1, levelWithText("added since"));
    editor.selection = 4;
    editor.confirmDelete = true;
    space();
    EXPECT_EQ(textOf("custom/abc/0.dat"), "added since");
    EXPECT_FALSE(fs::exists("custom/abc/1.dat"));

    // level 1 of a chapter of two is a folder that holds files
    fs::remove_all("custom/dir");
    makeChapter("dir", 1);
    touch("custom/dir/1.dat/keep.txt", "mine");
    getEpisodeData();
    gamestate = GS_PLAY;
    wantquit = false;
    openForEditing("dir", 2, 0);
    curlevel = 1;
    editor.selection = 4;
    editor.confirmDelete = true;
    space();
    EXPECT_EQ(bytes("custom/dir/1.dat/keep.txt"), "mine");
    EXPECT_EQ(textOf("custom/dir/0.dat"), "level 0");
    EXPECT_EQ(gamestate, GS_PLAY);  // the editor stays, with the level in memory
}

// "Save as" under the name of a chapter that exists keeps the edited level and
// stays in "save as" on that chapter's level list.
TEST_F(EditorSafety, SaveAsUnderAnExistingChapterNameKeepsTheEditedLevel) {
    makeChapter("aaa", 1);
    makeChapter("bbb", 1);
    const std::string aaa = bytes("custom/aaa/0.dat"), bbb = bytes("custom/bbb/0.dat");
    openForEditing("aaa", 1, 0);
    level.text = "edited";
    selectFileRow(2);
    space();  // save as: the level list
    ASSERT_EQ(tso, 7);
    screenKeyUp(SDLK_SPACE);  // the release of the key that got here
    screenKeyUp(SDLK_ESCAPE);  // to the chapter list
    curtitleselection2 = -1;
    screenKeyUp(SDLK_SPACE);  // "--new--"
    ASSERT_EQ(tso, 6);
    typeName("bbb");
    screenKeyDown(SDLK_RETURN);
    screenKeyUp(SDLK_RETURN);  // its release is not a select here
    EXPECT_EQ(tso, 7);
    EXPECT_TRUE(saveasmode);
    EXPECT_EQ(level.text, "edited");
    EXPECT_EQ(customEpisodeList[curtitleselection2].name, "bbb");
    EXPECT_EQ(bytes("custom/aaa/0.dat"), aaa);
    EXPECT_EQ(bytes("custom/bbb/0.dat"), bbb);
    EXPECT_FALSE(currentNotice().empty());
    // the author picks the place: after level 0
    screenKeyUp(SDLK_DOWN);
    screenKeyUp(SDLK_DOWN);
    screenKeyUp(SDLK_SPACE);
    EXPECT_EQ(textOf("custom/bbb/1.dat"), "edited");
    EXPECT_EQ(bytes("custom/bbb/0.dat"), bbb);
    EXPECT_EQ(gamestate, GS_PLAY);
}

// "Save as" onto a level asks first; moving the cursor forgets the question.
TEST_F(EditorSafety, SaveAsOntoALevelAsksBeforeReplacingIt) {
    makeChapter("big", 2);
    const std::string kept = bytes("custom/big/1.dat");
    openForEditing("big", 2, 0);
    level.text = "edited";
    saveAsFromTheTop();
    // on level 1: before 0, 0, after 0, 1
    for (int i = 0; i < 3; ++i) screenKeyUp(SDLK_DOWN);
    screenKeyUp(SDLK_SPACE);
    EXPECT_EQ(bytes("custom/big/1.dat"), kept);
    EXPECT_EQ(tso, 7);
    EXPECT_NE(currentNotice().find("replace"), std::string::npos);
    screenKeyUp(SDLK_UP);
    screenKeyUp(SDLK_DOWN);
    screenKeyUp(SDLK_SPACE);  // asks again
    EXPECT_EQ(bytes("custom/big/1.dat"), kept);
    screenKeyUp(SDLK_SPACE);
    EXPECT_EQ(textOf("custom/big/1.dat"), "edited");
    EXPECT_EQ(gamestate, GS_PLAY);
}

// The steps of the report: a mark on edge 5 of a hexagon, the hexagon cut off
// and its slot reused by a square, then a glue to the old mark. The mark is
// gone with its room, and the saved file reads back.
TEST_F(EditorSafety, AMarkDoesNotOutliveItsRoom) {
    LevelState l = makeLevel({0, 2});
    glue(l, 0, 0, 1, 0);
    l.text = "marks";
    folder.writeLevel("m", 0, l);
    getEpisodeData();
    openForEditing("m", 1, 0);
    level.player.room = 1;
    press(SDLK_F7);
    editor.currentEdge = 5;
    typeChar('x');
    level.player.room = 0;
    press(SDLK_F6);
    editor.currentEdge = 0;
    typeChar('r');  // the hexagon is cut off
    EXPECT_LT(editor.markedPortal.room, 0);
    editor.newRoomShape = 0;
    editor.newRoomEdge = 0;
    space();  // a square takes slot 1
    ASSERT_EQ(level.rooms[1].shape, 0);
    press(SDLK_F7);
    editor.currentEdge = 1;
    space();  // glue to the old mark: nothing to glue to
    EXPECT_FALSE(level.rooms[0].edgePortal[1]);
    selectFileRow(1);
    space();
    EXPECT_TRUE(loads("custom/m/0.dat"));
    EXPECT_EQ(levelFault(level), "");

    // the mark is also cleared by a level start
    press(SDLK_F7);
    editor.currentEdge = 2;
    typeChar('x');
    ASSERT_TRUE(initlevel());
    EXPECT_LT(editor.markedPortal.room, 0);
}

// A glue checks both edges against the rooms' present shapes, and a reused
// slot takes no door of another free room into an edge it does not have.
TEST_F(EditorSafety, GluesAndReusedSlotsNeverLeaveADoorToAMissingEdge) {
    LevelState l = makeLevel({0, 2, 2});
    glue(l, 0, 0, 1, 0);
    glue(l, 1, 3, 2, 5);  // 2 hangs off 1
    folder.writeLevel("g", 0, l);
    getEpisodeData();
    openForEditing("g", 1, 0);
    editor.markedPortal = Portal{0, 7};  // a square has no edge 7
    press(SDLK_F7);
    editor.currentEdge = 1;
    space();
    EXPECT_FALSE(level.rooms[0].edgePortal[1]);
    // cut 1 and 2 off; 1 is reused as a triangle, 2 still holds a door into its edge 3
    press(SDLK_F6);
    editor.currentEdge = 0;
    typeChar('r');
    editor.newRoomShape = 1;
    editor.newRoomEdge = 0;
    space();
    ASSERT_EQ(level.rooms[1].shape, 1);
    EXPECT_FALSE(level.rooms[2].edgePortal[5]);
    EXPECT_EQ(levelFault(level), "");
}

// No level holding a door to a room or edge that does not exist is used or
// written: the loader refuses one the player can reach and reads one in a free
// slot as a wall, so a glue to that slot cannot lead nowhere; a save never puts
// such a level on disk, and the old file stays.
TEST_F(EditorSafety, SavesAreAlwaysReadableAndBadLevelsKeepTheOldFile) {
    LevelState bad = makeLevel({0, 0, 0});
    bad.rooms[2].edgePortal[1] = true;  // slot 2 is not reachable
    bad.rooms[2].edgeRoom[1] = 99999;
    EXPECT_NE(levelFault(bad).find("99999"), std::string::npos);
    folder.folder.writeFile("custom/hostile/0.dat", fixtures::levelFileText(bad));
    LevelState loaded;
    ASSERT_NO_THROW(readlevel("custom/hostile/0.dat", loaded));
    EXPECT_FALSE(loaded.rooms[2].edgePortal[1]);
    bad.rooms[2].edgeRoom[1] = 1;
    bad.rooms[2].edgeEdge[1] = 5;
    EXPECT_NE(levelFault(bad).find("edge 5 of room 1"), std::string::npos);
    bad.rooms[0].edgePortal[1] = true;  // now the player can reach slot 2
    bad.rooms[0].edgeRoom[1] = 2;
    bad.rooms[0].edgeEdge[1] = 1;
    folder.folder.writeFile("custom/hostile/0.dat", fixtures::levelFileText(bad));
    EXPECT_FALSE(loads("custom/hostile/0.dat"));

    makeChapter("keep", 1);
    const std::string before = bytes("custom/keep/0.dat");
    openForEditing("keep", 1, 0);
    level.rooms[0].edgePortal[2] = true;
    level.rooms[0].edgeRoom[2] = 1;
    level.rooms[0].edgeEdge[2] = 9;
    selectFileRow(1);
    space();
    EXPECT_EQ(bytes("custom/keep/0.dat"), before);
    EXPECT_NE(currentNotice().find("cannot save"), std::string::npos) << currentNotice();
    EXPECT_EQ(gamestate, GS_PLAY);
}

// Walking into a door that leads nowhere is walking into a wall.
TEST_F(EditorSafety, ADoorToNowhereIsAWall) {
    for (int target : {1, 99999, -3}) {
        SCOPED_TRACE(target);
        LevelState l = makeLevel({0, 0});
        for (int e = 0; e < 4; ++e) {
            l.rooms[0].edgePortal[e] = true;
            l.rooms[0].edgeRoom[e] = target;
            l.rooms[0].edgeEdge[e] = 7;
        }
        play.drawFrames = false;
        play.startLevel(l);
        play.continueInterlude();
        play.hold(KeyUp, 60);
        play.hold(KeyLeft, 10);
        play.hold(KeyUp, 60);
        EXPECT_EQ(level.player.room, 0);
    }
}

// Without the setting, the keys that leave a level act at once, as ever.
TEST_F(EditorSafety, WithoutTheSettingLeavingKeysActAtOnce) {
    makeChapter("two", 2);
    openForEditing("two", 2, 0);
    level.text = "edited";
    typeChar('2');
    EXPECT_EQ(curlevel, 1);
    level.text = "edited";
    selectFileRow(3);
    space();
    EXPECT_EQ(level.text, "custom level");
    typeChar('u');  // no undo without the setting
    EXPECT_EQ(level.text, "custom level");
    release(SDLK_ESCAPE);
    EXPECT_EQ(gamestate, GS_TITLE);
}

// With editorsafety, each key that would drop unsaved edits asks once; any
// other key in between asks again; with nothing unsaved they act at once.
TEST_F(EditorSafety, UnsavedEditsAreDroppedOnlyOnASecondPress) {
    EDITORSAFETY = true;
    makeChapter("two", 2);
    openForEditing("two", 2, 0);
    edit();
    ASSERT_TRUE(editor.history.unsaved());

    typeChar('2');
    EXPECT_EQ(curlevel, 0);
    EXPECT_EQ(currentNotice(), "unsaved changes: press again to drop them");
    typeChar(']');  // another key: asks again
    typeChar('2');
    EXPECT_EQ(curlevel, 0);
    typeChar('2');
    EXPECT_EQ(curlevel, 1);
    EXPECT_FALSE(editor.history.unsaved());
    typeChar('1');  // nothing unsaved: at once
    EXPECT_EQ(curlevel, 0);

    edit();
    selectFileRow(3);  // blank
    space();
    EXPECT_EQ(level.text, "level 0z");
    space();
    EXPECT_EQ(level.text, "custom level");

    release(SDLK_ESCAPE);  // on the file page: to the chapter screens
    EXPECT_EQ(gamestate, GS_PLAY);
    release(SDLK_ESCAPE);
    EXPECT_EQ(gamestate, GS_TITLE);

    // saving makes the level match its file again
    gamestate = GS_PLAY;
    wantquit = false;
    ASSERT_TRUE(initlevel());
    press(SDLK_F5);
    typeChar('z');
    selectFileRow(1);
    space();
    EXPECT_FALSE(editor.history.unsaved());
    release(SDLK_ESCAPE);
    EXPECT_EQ(gamestate, GS_TITLE);
}

// Undo and redo walk the level in memory through its edits, step by step, far
// beyond a hundred steps; the file changes only by "save", which saves what is shown.
TEST_F(EditorSafety, UndoAndRedoWalkThroughEdits) {
    EDITORSAFETY = true;
    makeChapter("u", 1);
    const std::string file = bytes("custom/u/0.dat");
    openForEditing("u", 1, 0);
    level.colours.outline[0] = 0.5f;  // so that every step below changes it
    const std::string original = levelText(level);

    press(SDLK_F6);
    space();  // a room on edge 0
    ASSERT_TRUE(level.rooms[0].edgePortal[0]);
    const std::string withRoom = levelText(level);
    press(SDLK_F4);
    space();  // a doctor
    press(SDLK_F5);
    typeChar('a');
    press(SDLK_F2);
    for (int i = 0; i < 120; ++i) typeChar(i % 2 ? 'q' : 'a');  // 120 colour steps
    EXPECT_EQ(bytes("custom/u/0.dat"), file);

    for (int i = 0; i < 122; ++i) typeChar('u');
    EXPECT_EQ(levelText(level), withRoom);
    typeChar('u');
    EXPECT_EQ(levelText(level), original);
    EXPECT_FALSE(editor.history.unsaved());
    EXPECT_EQ(bytes("custom/u/0.dat"), file);
    typeChar('y');
    EXPECT_EQ(levelText(level), withRoom);
    EXPECT_TRUE(editor.history.unsaved());

    // on the text page u and y are typed
    press(SDLK_F5);
    typeChar('u');
    EXPECT_EQ(level.text.back(), 'u');
    press(SDLK_F1);
    typeChar('u');
    EXPECT_EQ(levelText(level), withRoom);
    selectFileRow(1);
    space();
    EXPECT_EQ(bytes("custom/u/0.dat"), withRoom);
    EXPECT_FALSE(editor.history.unsaved());
}

// A new edit after an undo starts a new line of edits: what was undone cannot
// be redone over it, and undo goes back through the new line only.
TEST_F(EditorSafety, ANewEditAfterAnUndoLeavesNothingToRedo) {
    EDITORSAFETY = true;
    makeChapter("r", 1);
    openForEditing("r", 1, 0);
    press(SDLK_F5);
    typeChar('a');
    press(SDLK_F1);
    typeChar('u');
    ASSERT_EQ(level.text, "level 0");
    press(SDLK_F5);
    typeChar('b');
    press(SDLK_F1);
    const std::string withB = levelText(level);
    clearNotice();
    typeChar('y');
    EXPECT_EQ(levelText(level), withB);
    EXPECT_EQ(currentNotice(), "nothing to redo");
    EXPECT_EQ(editor.history.redoSteps(), 0u);
    EXPECT_TRUE(editor.history.unsaved());
    typeChar('u');
    EXPECT_EQ(level.text, "level 0");
    EXPECT_FALSE(editor.history.unsaved());
    typeChar('u');
    EXPECT_EQ(level.text, "level 0");
    typeChar('y');
    EXPECT_EQ(levelText(level), withB);
}

// Each "save as" onto a level asks before replacing it, also when the list
// opens again on the row of the level replaced the time before.
TEST_F(EditorSafety, EverySaveAsOntoALevelAsksFirst) {
    makeChapter("big", 2);
    openForEditing("big", 2, 0);
    level.text = "first";
    saveAsFromTheTop();
    for (int i = 0; i < 3; ++i) screenKeyUp(SDLK_DOWN);  // on level 1
    screenKeyUp(SDLK_SPACE);
    screenKeyUp(SDLK_SPACE);
    ASSERT_EQ(textOf("custom/big/1.dat"), "first");
    ASSERT_EQ(gamestate, GS_PLAY);
    ASSERT_EQ(curlevel, 1);

    // level 1 is being edited now; "save as" again, onto the row the list opens on
    level.text = "second";
    selectFileRow(2);
    space();
    screenKeyUp(SDLK_SPACE);
    ASSERT_EQ(tso, 7);
    ASSERT_EQ(curtitleselection3, 1);
    ASSERT_FALSE(beforeselection3 || afterselection3);
    clearNotice();
    screenKeyUp(SDLK_SPACE);
    EXPECT_EQ(textOf("custom/big/1.dat"), "first");
    EXPECT_NE(currentNotice().find("replace"), std::string::npos) << currentNotice();
    screenKeyUp(SDLK_SPACE);
    EXPECT_EQ(textOf("custom/big/1.dat"), "second");
}
