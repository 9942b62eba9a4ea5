// The editor end to end: the real game in a temporary folder, driven by keys,
// from the main menu to a new chapter, a saved room, an inserted level and a
// deletion, checked on the files the game leaves on disk.
#include <string>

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
