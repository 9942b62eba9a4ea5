// The real game, driven by keys: from the intro through the title screens into
// a shipped chapter, winning its levels, the chapter-over screen and back.
#include <gtest/gtest.h>

#include <string>

#include "level/readwrite.h"
#include "progress/savegame.h"
#include "support/e2e.h"
#include "support/gamefolder.h"
#include "support/menuwalk.h"
#include "support/scripted.h"

namespace {

// A level won by surviving a few frames of play.
LevelState timedLevel(const std::string& text, int music, int frames) {
    LevelState l = makeLevel({0});
    l.text = text;
    l.params.timer = true;
    l.params.objectiveArg = frames;
    l.params.music = music;
    const float bg[4] = {0.2f, 0.4f, 0.8f, 1};
    for (int i = 0; i < 4; ++i) l.colours.background[i] = bg[i];
    return l;
}

std::string saveFlags(const TempGameFolder& folder) {
    std::string bytes = folder.readFile("settings/savedata.bin");
    return bytes.size() >= 119 ? bytes.substr(bytes.size() - 119) : std::string();
}

TEST(ProgressEndToEnd, PlayAShippedChapterThroughToItsEnd) {
    TempGameFolder folder(configText(W, H));
    folder.addChapter("alpha");
    writelevel(folder.path("chapters/alpha/0.dat").c_str(), timedLevel("first", 1, 20));
    // "d" has no top-left cell: the two preludes differ at the first letter.
    writelevel(folder.path("chapters/alpha/1.dat").c_str(), timedLevel("dusk", 2, 150));

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForWindow()) << game.err();

    // The intro's square, then Escape skips the rest.
    ASSERT_TRUE(waitColour(game, -0.45f, 0.4f, grey(178))) << "intro square";
    game.key("Escape");
    // The title's line; the first Space shows the menu at once.
    ASSERT_TRUE(waitLine(game, 0.3f, 0.9f)) << "title line";
    game.key("space");
    ASSERT_TRUE(waitColour(game, 0.85f, -0.32f, grey(128))) << "menu box by play";
    EXPECT_TRUE(near(at(game, 0.4f, -0.45f), grey(128))) << "custom is grey: no custom chapter";

    // "play": the chapter list, then the level list of "alpha".
    game.key("space");
    ASSERT_TRUE(waitColour(game, rowBoxX(-0.92f), rowBoxY(0), grey(77))) << "chapter row";
    game.key("Right");
    ASSERT_TRUE(waitColour(game, rowBoxX(0.09f), rowBoxY(0), grey(77))) << "level row 0";
    EXPECT_TRUE(near(at(game, rowBoxX(0.09f), rowBoxY(1)), grey(0))) << "level 1 locked";
    EXPECT_TRUE(near(at(game, rowBoxX(-0.92f), rowBoxY(0)), grey(77)));
    game.key("Down");  // level 1 is locked: the cursor stays
    game.key("Return");

    // The fade, then the interlude with the prelude text.
    ASSERT_TRUE(waitColour(game, -0.89f, 0.88f, grey(255))) << "prelude \"first\"";
    EXPECT_FALSE(folder.exists("settings/savedata.bin"));
    game.key("space");
    // Play on the level's background; surviving wins and saves the progress.
    ASSERT_TRUE(GameProcess::waitFor([&] { return folder.exists("settings/savedata.bin"); }))
        << game.err();
    std::string flags = saveFlags(folder);
    ASSERT_EQ(flags.size(), 119u);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags.substr(1), std::string(118, '\0'));

    // The next level opens on its own interlude.
    ASSERT_TRUE(waitColour(game, -0.89f + 0.056f, 0.88f, grey(255))) << "prelude \"dusk\"";
    EXPECT_TRUE(near(at(game, -0.89f, 0.88f), grey(0)));
    game.key("Return");
    ASSERT_TRUE(waitColour(game, -0.98f, -0.98f, ScreenColour{51, 102, 204})) << "play background";

    // After the last level: the chapter-over screen.
    ASSERT_TRUE(waitColour(game, -0.7f, 0.05f, grey(255))) << "chapter over";
    EXPECT_EQ(saveFlags(folder).substr(0, 3), std::string("\x01\x01\x00", 3));
    game.key("Return");

    // Back on the level list the chapter was played from, both levels done.
    ASSERT_TRUE(waitColour(game, rowBoxX(0.09f), rowBoxY(1), grey(26))) << "level 1 done";
    EXPECT_TRUE(near(at(game, rowBoxX(0.09f), rowBoxY(0)), grey(77)));
    EXPECT_TRUE(near(at(game, 0.09f + 0.05f, 0.7f - 0.15f * 2), grey(128))) << "completed: grey text";

    // Escape three times: chapters, menu, quit.
    game.key("Escape");
    ASSERT_TRUE(waitColour(game, rowBoxX(0.09f), rowBoxY(1), grey(26))) << "preview";
    ASSERT_TRUE(waitColour(game, 0.09f, 0.7f, grey(128))) << "level header grey";
    game.key("Escape");
    ASSERT_TRUE(waitColour(game, 0.85f, -0.32f, grey(128))) << "menu";
    game.key("Escape");
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_EQ(game.err(), "");
}

// A music file the game cannot use costs only its music: without the title
// music, and with a custom level naming track 99, the game plays on silently,
// saying once which file it missed.
TEST(ProgressEndToEnd, MissingMusicPlaysOnSilently) {
    TempGameFolder folder(configText(W, H));
    folder.remove("ogg/0.ogg");
    folder.addChapter("mine", true);
    writelevel(folder.path("custom/mine/0.dat").c_str(), timedLevel("first", 99, 100000));
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toFirstLevelList(game, true)) << game.err();
    game.key("Return");
    ASSERT_TRUE(waitColour(game, -0.89f, 0.88f, grey(255))) << "prelude \"first\"" << game.err();
    EXPECT_TRUE(game.running());
    for (const char* file : {"ogg/0.ogg", "ogg/99.ogg"}) {
        const std::string err = game.err();
        size_t at = err.find(file);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(file, at + 1), std::string::npos) << "said once: " << err;
    }
    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
    EXPECT_EQ(game.out(), "");
}

// The flags of settings/savedata.bin written by a game running in folder.
void writeProgress(const TempGameFolder& folder, std::initializer_list<std::pair<int, int>> done) {
    ScopedChdir in(folder.root);
    savedata = SaveData();
    for (auto [c, l] : done) savedata.completed[c][l] = true;
    savesavedata();
}

// Two copies of the game on one player's folder: A finishes a level, then B,
// which read the progress before A saved, finishes another. B's save keeps
// A's flag: a completed level is never cleared by another copy.
TEST(ProgressEndToEnd, TwoCopiesOnOneFolderKeepEachOthersProgress) {
    TempGameFolder folder(configText(W, H));
    folder.addChapter("alpha");
    folder.addChapter("beta");
    for (const char* f : {"chapters/alpha/0.dat", "chapters/alpha/1.dat", "chapters/beta/0.dat"})
        writelevel(folder.path(f).c_str(), timedLevel("first", 1, 20));
    // Level 1 of alpha and level 0 of beta (after the last of the first
    // chapter, 8) are open, neither done.
    writeProgress(folder, {{0, 0}, {0, 8}});
    auto done = [&](int c, int l) {
        std::string flags = saveFlags(folder);
        return flags.size() == 119 && flags[c * 17 + l] == 1;
    };

    // Both start, and read the progress, before either finishes a level.
    GameProcess a(folder), b(folder);
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(toFirstLevelList(a, false)) << a.err();
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(toFirstLevelList(b, false)) << b.err();

    // A: level 1 of alpha.
    a.key("Down");
    a.key("Return");
    ASSERT_TRUE(waitColour(a, -0.89f, 0.88f, grey(255))) << "A's prelude";
    a.key("space");
    ASSERT_TRUE(GameProcess::waitFor([&] { return done(0, 1); })) << a.err();

    // B: level 0 of beta.
    b.key("Escape");
    ASSERT_TRUE(waitColour(b, rowBoxX(-0.92f), rowBoxY(0), grey(77))) << "B's chapter list";
    b.key("Down");
    b.key("Right");
    ASSERT_TRUE(waitColour(b, rowBoxX(0.09f), rowBoxY(0), grey(77))) << "B's level list of beta";
    b.key("Return");
    ASSERT_TRUE(waitColour(b, -0.89f, 0.88f, grey(255))) << "B's prelude";
    b.key("space");
    ASSERT_TRUE(GameProcess::waitFor([&] { return done(1, 0); })) << b.err();

    for (auto [c, l] : {std::pair{0, 0}, {0, 8}, {0, 1}, {1, 0}}) EXPECT_TRUE(done(c, l)) << c << " " << l;
    for (GameProcess* g : {&a, &b}) {
        g->terminate();
        EXPECT_EQ(g->waitExit(), 0) << g->err();
    }
}

// A quit request (SIGTERM, as the window's close) that arrives while the
// screen fades to a level is kept and acted on when the fade ends; the keys
// pressed meanwhile are still lost.
TEST(ProgressEndToEnd, AQuitRequestDuringAFadeIsKept) {
    TempGameFolder folder(configText(W, H));
    folder.addChapter("alpha");
    writelevel(folder.path("chapters/alpha/0.dat").c_str(), timedLevel("first", 1, 100000));
    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toFirstLevelList(game, false)) << game.err();
    game.key("Return");
    GameProcess::waitFor([] { return false; }, 0.3);  // into the fade of about a second
    game.key("Escape");  // lost with the fade
    game.terminate();
    EXPECT_EQ(game.waitExit(20), 0) << "the quit request was lost: " << game.err();
}

}  // namespace


// The play keys of the quickkeys setting, by keys in the real game: T shows the
// text and Space goes back, R brings back the level's interlude, and while P
// holds play still walking changes nothing on screen.
TEST(ProgressEndToEnd, QuickKeysInARealLevel) {
    TempGameFolder folder(configText(W, H) + "\nquickkeys = true\n");
    folder.addChapter("alpha");
    LevelState l = timedLevel("first", 1, 30 * 600);
    l.rooms.resize(2);
    l.entityData.entities.resize(2);
    glue(l, 0, 0, 1, 2);  // somewhere to walk
    writelevel(folder.path("chapters/alpha/0.dat").c_str(), l);

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toFirstLevelList(game, false));
    game.key("Return");

    const ScreenColour background{51, 102, 204};
    ASSERT_TRUE(waitColour(game, -0.89f, 0.88f, grey(255))) << "prelude";
    game.key("space");
    ASSERT_TRUE(waitColour(game, -0.98f, -0.98f, background)) << "play";

    game.key("t");
    ASSERT_TRUE(waitColour(game, -0.89f, 0.88f, grey(255))) << "the text again";
    game.key("space");
    ASSERT_TRUE(waitColour(game, -0.98f, -0.98f, background)) << "back to play";

    game.key("p");
    GameProcess::waitFor([] { return false; }, 0.5);
    const Screenshot before = game.screenshot();
    game.keyDown("Up");
    GameProcess::waitFor([] { return false; }, 1.0);
    game.keyUp("Up");
    GameProcess::waitFor([] { return false; }, 0.3);
    const Screenshot after = game.screenshot();
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_TRUE(before.rgb == after.rgb) << "paused: the walk changed the screen";
    game.key("p");

    game.key("r");
    ASSERT_TRUE(waitColour(game, -0.89f, 0.88f, grey(255))) << "the level's interlude again";

    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}

// With quickkeys, leaving a level the game moved on to leaves the level list's
// cursor on that level, so a retry is one key.
TEST(ProgressEndToEnd, QuickKeysLeaveTheListOnTheLevelLeft) {
    TempGameFolder folder(configText(W, H) + "\nquickkeys = true\n");
    folder.addChapter("beta", true);
    writelevel(folder.path("custom/beta/0.dat").c_str(), timedLevel("first", 1, 20));
    writelevel(folder.path("custom/beta/1.dat").c_str(), timedLevel("dusk", 2, 30 * 600));

    GameProcess game(folder);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(toFirstLevelList(game, true));
    game.key("Return");

    ASSERT_TRUE(waitColour(game, -0.89f, 0.88f, grey(255))) << "prelude \"first\"";
    game.key("space");
    // Level 0 is won by waiting; level 1 opens on its interlude.
    ASSERT_TRUE(waitColour(game, -0.89f + 0.056f, 0.88f, grey(255))) << "prelude \"dusk\"";
    game.key("space");
    ASSERT_TRUE(waitColour(game, -0.98f, -0.98f, ScreenColour{51, 102, 204})) << "play";
    game.key("Escape");
    ASSERT_TRUE(waitColour(game, rowBoxX(0.09f), rowBoxY(1), grey(77))) << "the cursor on level 1";
    EXPECT_FALSE(near(at(game, rowBoxX(0.09f), rowBoxY(0)), grey(77)));

    game.terminate();
    EXPECT_EQ(game.waitExit(), 0) << game.err();
}
