// The editor end to end: the real game in a temporary folder, driven by keys,
// from the main menu to a new chapter, a saved room, an inserted level and a
// deletion, checked on the files the game leaves on disk.
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "level/readwrite.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/levelfixtures.h"

namespace fs = boost::filesystem;

namespace {

bool readable(const std::string& path, LevelState& l) {
    try {
        readlevel(path.c_str(), l);
        return true;
    } catch (const LevelFileError&) {
        return false;
    }
}

bool portalBothEnds(const LevelState& l) {
    if (l.rooms.size() < 2) return false;
    const Room& a = l.rooms[0];
    if (!a.edgePortal[0]) return false;
    int r = a.edgeRoom[0], e = a.edgeEdge[0];
    if (r <= 0 || r >= (int)l.rooms.size()) return false;
    const Room& b = l.rooms[r];
    return b.edgePortal[e] && b.edgeRoom[e] == 0 && b.edgeEdge[e] == 0;
}

int levelFiles(const std::string& dir) {
    int n = 0;
    for (fs::directory_iterator it(dir), end; it != end; ++it)
        if (it->path().extension() == ".dat") ++n;
    return n;
}

// The window's pixel at a point in window coordinates (-1..1, y up).
ScreenColour pixelAt(const GameProcess& game, float nx, float ny) {
    int x = (int)((nx + 1) * 0.5f * game.geometry.width);
    int y = (int)((1 - ny) * 0.5f * game.geometry.height);
    return game.windowPixel(x, y);
}

// Keys pressed during a fade are dropped: wait until the editor's top band is
// drawn over the (black) level before typing on.
bool isEditor(const GameProcess& game) { return near(pixelAt(game, 0.5f, 0.98f), ScreenColour{89, 89, 89}); }
bool editorShown(const GameProcess& game) {
    return GameProcess::waitFor([&] { return isEditor(game); });
}

// The level list with its cursor before level 0 shows a light "insert new" box
// on its first row.
bool isLevelList(const GameProcess& game) { return near(pixelAt(game, 0.79f, 0.51f), ScreenColour{77, 77, 77}); }
bool levelListShown(const GameProcess& game) {
    return GameProcess::waitFor([&] { return isLevelList(game); });
}

}  // namespace

TEST(EditorEndToEnd, NewChapterRoomSaveInsertAndDelete) {
    TempGameFolder folder;
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();
    const std::string dir = folder.path("custom/trail");
    const std::string level0 = dir + "/0.dat", level1 = dir + "/1.dat";

    // intro -> main menu -> "editor" (the only item below "play" without custom chapters)
    game.key("Escape");
    game.key("Down");
    game.key("Right");  // the first select may only finish the menu's fade-in
    game.key("Right");  // ignored by the name entry if the first one already selected
    game.type("Trail");
    game.key("Return");
    ASSERT_TRUE(GameProcess::waitFor([&] { return fs::exists(level0); })) << game.err();
    LevelState l;
    ASSERT_TRUE(GameProcess::waitFor([&] { return readable(level0, l); }));
    EXPECT_EQ(l.text, "custom level");
    EXPECT_FALSE(l.rooms.at(0).edgePortal[0]);

    // the release of Return opened the level list; level 0, then the room page
    ASSERT_TRUE(levelListShown(game));
    game.key("Down");
    game.key("space");
    ASSERT_TRUE(editorShown(game));
    game.key("F6");
    game.key("space");  // a new room on edge 0 of room 0
    game.key("Escape"); // to the file page, on "save"
    game.key("space");
    ASSERT_TRUE(GameProcess::waitFor([&] { return readable(level0, l) && portalBothEnds(l); }))
        << game.err();

    // back to the level list; after level 0 insert a new level
    game.key("Escape");
    ASSERT_TRUE(levelListShown(game));
    game.key("Down");
    game.key("Down");
    game.key("space");
    ASSERT_TRUE(GameProcess::waitFor([&] { return fs::exists(level1); })) << game.err();
    ASSERT_TRUE(editorShown(game));
    EXPECT_EQ(levelFiles(dir), 2);
    ASSERT_TRUE(GameProcess::waitFor([&] { return readable(level1, l); }));
    EXPECT_FALSE(l.rooms.at(0).edgePortal[0]);  // the new level is blank

    // step to level 0 and delete it: the blank level becomes 0.dat
    game.key("1");            // also puts the file page back on its first row
    game.key("bracketleft");  // wraps to "delete"
    game.key("space");        // armed
    game.key("space");        // deleted
    ASSERT_TRUE(GameProcess::waitFor([&] { return !fs::exists(level1); })) << game.err();
    EXPECT_EQ(levelFiles(dir), 1);
    ASSERT_TRUE(readable(level0, l));
    EXPECT_FALSE(portalBothEnds(l));
    EXPECT_EQ(l.text, "custom level");

    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_EQ(game.err(), "");
}

// Choosing a level whose file cannot be used keeps the level list on screen,
// so the keys that would save in the editor never reach a level tied to it.
TEST(EditorEndToEnd, AnUnreadableLevelIsNeverSavedOver) {
    TempGameFolder folder;
    fixtures::FileVersions newer;
    newer.levelState = 9;
    const std::string bad = fixtures::levelFileText(fixtures::storedLevel(2), newer);
    folder.writeFile("custom/kept/0.dat", bad);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();

    // intro -> main menu -> "editor" -> the chapter -> its level list
    game.key("Escape");
    game.key("Down");
    game.key("Down");
    for (int i = 0; i < 3; ++i) game.key("Right");  // the first may only finish the fade-in
    ASSERT_TRUE(levelListShown(game));
    game.key("Down");   // on level 0
    game.key("space");  // open it
    ASSERT_TRUE(GameProcess::waitFor([&] { return game.err().find("kept/0.dat") != std::string::npos; }))
        << game.err();
    ASSERT_TRUE(GameProcess::waitFor([&] { return isLevelList(game) || isEditor(game); }));
    game.key("Escape");  // in the editor: the file page, on "save"
    game.key("space");   // in the editor: save
    EXPECT_FALSE(GameProcess::waitFor([&] { return folder.readFile("custom/kept/0.dat") != bad; }, 3));
    EXPECT_EQ(folder.readFile("custom/kept/0.dat"), bad);

    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

// ---- The editor never loses an author's work, by keys through the real game ----

namespace {

// Every file under the folder's custom/, with its bytes.
std::map<std::string, std::string> customFiles(const TempGameFolder& folder) {
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator it(folder.path("custom")), end; it != end; ++it)
        if (fs::is_regular_file(it->status()))
            files[fs::relative(it->path(), folder.root).string()] = folder.readFile(fs::relative(it->path(), folder.root).string());
    return files;
}

std::string levelText(const std::string& text) {
    LevelState l = fixtures::storedLevel(2);
    l.text = text;
    fixtures::gluePortal(l, 0, 0, 1, 2);
    return fixtures::levelFileText(l);
}

// From the intro to the first custom chapter's level 0, open in the editor.
::testing::AssertionResult openFirstLevel(GameProcess& game) {
    if (!game.waitForWindow()) return ::testing::AssertionFailure() << "no window: " << game.err();
    game.key("Escape");
    game.key("Down");
    game.key("Down");
    for (int i = 0; i < 3; ++i) game.key("Right");  // the first may only finish the fade-in
    if (!levelListShown(game)) return ::testing::AssertionFailure() << "no level list";
    game.key("Down");   // on level 0
    game.key("space");  // open it
    if (!editorShown(game)) return ::testing::AssertionFailure() << "no editor: " << game.err();
    return ::testing::AssertionSuccess();
}

// In the editor: a "q" added to the level's text, then "save as": the level list.
::testing::AssertionResult editThenSaveAs(GameProcess& game) {
    game.key("F5");
    game.type("q");
    game.key("F1");
    game.key("bracketright");
    game.key("bracketright");
    game.key("space");
    if (!levelListShown(game)) return ::testing::AssertionFailure() << "no level list";
    return ::testing::AssertionSuccess();
}

void hold(GameProcess& game, const std::string& key, int ms) {
    game.keyDown(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    game.keyUp(key);
}

}  // namespace

// Deleting the only level removes its file and nothing else of the author's.
TEST(EditorEndToEnd, DeletingTheOnlyLevelKeepsTheAuthorsOtherFiles) {
    TempGameFolder folder;
    folder.writeFile("custom/abc/0.dat", levelText("only"));
    folder.writeFile("custom/abc/notes.txt", "my notes\n");
    folder.writeFile("custom/abc/drafts/idea.txt", "a draft\n");
    auto before = customFiles(folder);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(openFirstLevel(game));
    game.key("bracketleft");  // the file page wraps to "delete"
    game.key("space");        // armed
    game.key("space");        // deleted
    ASSERT_TRUE(GameProcess::waitFor([&] { return !folder.exists("custom/abc/0.dat"); })) << game.err();
    before.erase("custom/abc/0.dat");
    EXPECT_EQ(customFiles(folder), before);
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

// "Save as" under an existing chapter's name keeps the edited level: the
// author then picks its place in that chapter, and no file changed before.
TEST(EditorEndToEnd, SaveAsUnderAnExistingChapterNameKeepsTheEdit) {
    TempGameFolder folder;
    folder.writeFile("custom/aaa/0.dat", levelText("aaa level"));
    folder.writeFile("custom/bbb/0.dat", levelText("bbb level"));
    const auto before = customFiles(folder);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(openFirstLevel(game));
    ASSERT_TRUE(editThenSaveAs(game));
    game.key("Escape");  // the chapter list
    game.key("Up");      // "--new--"
    game.key("space");
    game.type("bbb");
    game.key("Return");
    ASSERT_TRUE(levelListShown(game)) << game.err();
    EXPECT_EQ(customFiles(folder), before);
    game.key("Down");
    game.key("Down");   // after level 0
    game.key("space");  // the edited level goes in there
    LevelState l;
    ASSERT_TRUE(GameProcess::waitFor([&] { return readable(folder.path("custom/bbb/1.dat"), l); })) << game.err();
    EXPECT_EQ(l.text, "aaa levelq");
    auto after = customFiles(folder);
    after.erase("custom/bbb/1.dat");
    EXPECT_EQ(after, before);
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

// "Save as" onto a level asks first: one select changes nothing, a second replaces.
TEST(EditorEndToEnd, SaveAsOntoALevelAsksFirst) {
    TempGameFolder folder;
    folder.writeFile("custom/two/0.dat", levelText("first"));
    folder.writeFile("custom/two/1.dat", levelText("second"));
    const auto before = customFiles(folder);
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(openFirstLevel(game));
    ASSERT_TRUE(editThenSaveAs(game));
    for (int i = 0; i < 3; ++i) game.key("Down");  // on level 1
    game.key("space");
    EXPECT_FALSE(GameProcess::waitFor([&] { return customFiles(folder) != before; }, 2));
    game.key("space");
    LevelState l;
    ASSERT_TRUE(GameProcess::waitFor([&] {
        return readable(folder.path("custom/two/1.dat"), l) && l.text == "firstq";
    })) << game.err();
    EXPECT_EQ(folder.readFile("custom/two/0.dat"), before.at("custom/two/0.dat"));
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

// The report's steps: walk into a hexagon, mark its edge 5, walk back, cut it
// off and let a square take its slot, glue to the old mark, save. The saved
// file reads back.
TEST(EditorEndToEnd, AStaleMarkNeverMakesAnUnreadableSave) {
    LevelState l = fixtures::storedLevel(2);
    l.text = "marks";
    l.rooms[1].shape = 2;  // a hexagon
    fixtures::gluePortal(l, 0, 0, 1, 0);
    l.player.scale = 0.3f;  // small enough to leave the editor's top band on black
    l.player.x = 0.35f;    // near the door, facing it
    l.player.y = 0.35f;
    l.player.angle = 0.7853982f;
    TempGameFolder folder;
    folder.writeFile("custom/m/0.dat", fixtures::levelFileText(l));
    const std::string before = folder.readFile("custom/m/0.dat");
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(openFirstLevel(game));
    hold(game, "Up", 500);  // into the hexagon, through its edge 0
    game.key("F7");
    game.key("z");  // edge 5
    game.key("x");
    hold(game, "Down", 1000);  // back into the square
    game.key("F6");
    game.key("r");      // the door goes: the hexagon is cut off
    game.key("space");  // a square takes its slot
    game.key("F7");
    game.key("c");
    game.key("space");   // glue to the old mark
    game.key("Escape");  // the file page, on "save"
    game.key("space");
    ASSERT_TRUE(GameProcess::waitFor([&] { return folder.readFile("custom/m/0.dat") != before; })) << game.err();
    LevelState saved;
    EXPECT_TRUE(readable(folder.path("custom/m/0.dat"), saved)) << game.err();
    EXPECT_EQ(saved.rooms.at(1).shape, 0);  // the square took the slot
    EXPECT_FALSE(saved.rooms.at(0).edgePortal[1]);
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}
