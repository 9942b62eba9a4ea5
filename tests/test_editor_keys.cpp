// The editor's keys in play: page keys, row stepping on every page, colour,
// objective and entity edits, edge stepping, the prelude text, level stepping,
// and the file page with its saves and deletions on real files.
#include <cmath>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <boost/filesystem.hpp>

#include "gameplay/lifecycle.h"
#include "test_editor_fixture.h"

namespace fs = boost::filesystem;

namespace {

// Adds nothing to EditorTest; it only gives these tests their own suite name.
class EditorKeys : public EditorTest {};

}  // namespace

TEST_F(EditorKeys, DeleteNeedsTwoPressesAndDisarmsWhenTheRowIsEnteredAgain) {
    makeChapter("two", 2);
    openForEditing("two", 2, 0);
    // F1 opens the file page; four presses of ] then step the selection from row 0 to the delete
    // row, 4.
    press(SDLK_F1);
    for (int i = 0; i < 4; ++i) typeChar(']');
    EXPECT_EQ(editor.selection, 4);
    // The first Space only arms the deletion.
    space();
    EXPECT_TRUE(editor.confirmDelete);
    // Leaving the row and coming back disarms it, so a stray Space after moving around cannot
    // delete.
    typeChar('[');
    typeChar(']');
    EXPECT_FALSE(editor.confirmDelete);
    space();
    EXPECT_TRUE(editor.confirmDelete);
    EXPECT_EQ(gamestate, GS_PLAY);
    // Armed but not confirmed: the file is still there and the game stays in play.
    EXPECT_TRUE(fs::exists("custom/two/1.dat"));
    space();
    EXPECT_FALSE(fs::exists("custom/two/1.dat"));
    // Level 0 was deleted and level 1 moved down to 0.dat, so the chapter keeps its numbering
    // without a gap.
    EXPECT_EQ(textOf("custom/two/0.dat"), "level 1");
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_FALSE(editor.confirmDelete);
}

TEST_F(EditorKeys, DeletingALevelClosesTheGapInOrder) {
    struct Case {
        int level;
        std::vector<std::string> after;  // texts of 0.dat, 1.dat, ...
    } cases[] = {
        {1, {"level 0", "level 2", "level 3"}},
        {0, {"level 1", "level 2", "level 3"}},
        {3, {"level 0", "level 1", "level 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        fs::remove_all("custom/four");
        makeChapter("four", 4);
        openForEditing("four", 4, c.level);
        // The row and its armed state are set directly, so the next Space deletes at once.
        editor.selection = 4;
        editor.confirmDelete = true;
        curtitleselection2 = 3;
        space();
        // Whichever level goes, the later files move down by one: deleting level 1 of four leaves
        // texts 0, 2 and 3 in 0.dat to 2.dat.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(textOf("custom/four/" + std::to_string(k) + ".dat"), c.after[k]);
        EXPECT_FALSE(fs::exists("custom/four/3.dat"));
        EXPECT_EQ(episodecount, 3);
        ASSERT_EQ(customEpisodeList.size(), 1u);
        EXPECT_EQ(customEpisodeList[0].levelCount, 3);
        // The game leaves for the chapter screens with title state 5 and both list selections back
        // at the top.
        EXPECT_EQ(tso, 5);
        EXPECT_EQ(gamestate, GS_TITLE);
        EXPECT_TRUE(wantquit && ignorenextspaceup && resetlistbounds);
        EXPECT_EQ(curtitleselection2, 0);
        EXPECT_EQ(curtitleselection3, 0);
        // The fixture is built once per TEST_F, not per case, so the state this deletion changed
        // is reset by hand before the next case.
        wantquit = false;
        gamestate = GS_PLAY;
    }
}

TEST_F(EditorKeys, DeletingTheOnlyLevelRemovesTheChapter) {
    struct Case {
        bool otherChapter;
        int tso;
    } cases[] = {{false, 9}, {true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherChapter);
        // The custom folder is emptied so the chapter list holds only what this case makes.
        fs::remove_all("custom");
        fs::create_directory("custom");
        if (c.otherChapter) makeChapter("other", 1);
        makeChapter("solo", 1);
        openForEditing("solo", 1, 0);
        enteringname = "x";
        editor.selection = 4;
        editor.confirmDelete = true;
        space();
        EXPECT_FALSE(fs::exists("custom/solo"));
        EXPECT_EQ(customEpisodeList.size(), c.otherChapter ? 1u : 0u);
        // Title state 9 when no custom chapter remains, 5 when another one does.
        EXPECT_EQ(tso, c.tso);
        // A half-typed name is dropped along with the chapter.
        EXPECT_EQ(enteringname, "");
        EXPECT_EQ(gamestate, GS_TITLE);
        EXPECT_TRUE(wantquit && ignorenextspaceup);
        wantquit = false;
        gamestate = GS_PLAY;
    }
}

TEST_F(EditorKeys, ADeletionThatMeetsAMissingFileStopsThereAndKeepsTheLevel) {
    makeChapter("gap", 4);
    fs::remove("custom/gap/2.dat");  // a hole in the middle of the chapter
    openForEditing("gap", 4, 0);
    level.text = "edited";
    editor.selection = 4;
    editor.confirmDelete = true;
    testing::internal::CaptureStderr();
    // Deleting level 0 moves 1.dat to 0.dat, then meets the missing 2.dat, reports it on stderr
    // and stops.
    space();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("2.dat"), std::string::npos) << err;
    EXPECT_EQ(textOf("custom/gap/0.dat"), "level 1");
    EXPECT_FALSE(fs::exists("custom/gap/1.dat"));
    EXPECT_EQ(textOf("custom/gap/3.dat"), "level 3");  // not renamed over the hole
    // A deletion that stops part way does not leave the level: the game stays in play with the
    // unsaved edit in memory.
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_FALSE(wantquit);
    EXPECT_EQ(level.text, "edited");
    EXPECT_EQ(episodecount, 2);  // what the re-read list says
    // the level can still be saved back where it came from
    editor.selection = 1;
    // Row 1 saves to the file the level was opened from, 0.dat.
    space();
    EXPECT_EQ(textOf("custom/gap/0.dat"), "edited");
}

TEST_F(EditorKeys, SaveRevertAndBlank) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    level.text = "changed";
    editor.selection = 3;  // blank: memory only
    // Blank replaces the level in memory with a new one whose text is "custom level"; the file
    // keeps "level 0".
    space();
    EXPECT_EQ(level.text, "custom level");
    EXPECT_EQ(textOf("custom/one/0.dat"), "level 0");
    editor.selection = 0;  // revert
    // Revert reads the file back over the level in memory.
    space();
    EXPECT_EQ(level.text, "level 0");
    level.text = "saved";
    editor.selection = 1;
    space();
    EXPECT_EQ(textOf("custom/one/0.dat"), "saved");
    EXPECT_EQ(gamestate, GS_PLAY);
}

TEST_F(EditorKeys, SaveAsHandsOverToTheLevelList) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    curtitleselection2 = 2;
    curtitleselection3 = 5;
    editor.selection = 2;
    // Row 2 leaves for the level list with title state 7, keeping both list selections in the
    // old-selection variables; the level itself is untouched.
    space();
    EXPECT_TRUE(wantquit && saveasmode && ignorenextspaceup);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_EQ(tso, 7);
    EXPECT_EQ(curtitleselection2old, 2);
    EXPECT_EQ(curtitleselection3old, 5);
    EXPECT_EQ(level.text, "level 0");
}

TEST_F(EditorKeys, ColourComponentsStopAtZeroAndOne) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    // F2 opens the colour page: q, w and e raise red, green and blue of the selected row's colour,
    // while a, s and d lower them.
    press(SDLK_F2);
    struct Case {
        char up, down;
        int component;
    } cases[] = {{'q', 'a', 0}, {'w', 's', 1}, {'e', 'd', 2}};
    // Row 0 edits the outline colour and row 5 the background.
    for (int row : {0, 5}) {
        editor.selection = row;
        float* colour = row == 0 ? level.colours.outline : level.colours.background;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << row << " key " << c.up);
            colour[c.component] = 0.5f;
            for (int i = 0; i < 5; ++i) typeChar(c.up);
            // Raising stops at exactly 1.0; a sixth press changes nothing.
            EXPECT_EQ(colour[c.component], 1.0f);
            typeChar(c.up);
            EXPECT_EQ(colour[c.component], 1.0f);
            colour[c.component] = 0.5f;
            for (int i = 0; i < 5; ++i) typeChar(c.down);
            // Five lowering presses from 0.5 leave a tiny positive value, not zero; only the next
            // press reaches exactly 0.
            EXPECT_GT(colour[c.component], 0.0f);
            EXPECT_NEAR(colour[c.component], 1.6e-8, 0.1e-8);
            typeChar(c.down);
            EXPECT_EQ(colour[c.component], 0.0f);
        }
    }
    // the background change shows at once in the clear colour
    float clear[4];
    // The background edit is already the GL clear colour, with alpha 1, without waiting for a
    // reload.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], level.colours.background[0]);
    EXPECT_EQ(clear[3], 1.0f);
    editor.selection = 7;
    bool was = level.colours.roomTransparency;
    // Space on row 7 toggles roomTransparency.
    space();
    EXPECT_NE(level.colours.roomTransparency, was);
}

TEST_F(EditorKeys, ObjectivesCycleInOrder) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    press(SDLK_F3);
    // Names the objective by the first flag set, in this order; with no flag set, goal room -1
    // reads as "other" and any other room as "text".
    auto kind = [] {
        const LevelParams& p = level.params;
        if (p.explore) return std::string("explore");
        if (p.visit) return std::string("visit");
        if (p.mirror) return std::string("mirror");
        if (p.timer) return std::string("timer");
        return std::string(p.goalRoom != -1 ? "text" : "other");
    };
    struct Case {
        int goalRoom;
        std::vector<std::string> steps;
        int goalRoomAfter;
    } cases[] = {
        {3, {"visit", "mirror", "timer", "text", "explore"}, 0},
        {-1, {"visit", "mirror", "timer", "other", "explore"}, 0},
    };
    for (const Case& c : cases) {
        level.params = LevelParams();
        level.params.explore = true;
        level.params.goalRoom = c.goalRoom;
        for (const std::string& want : c.steps) {
            if (want == "explore") {
                // with goal room -1 ("other") the explore step needs two presses
                if (level.params.goalRoom == 0) {
                    space();
                    EXPECT_EQ(kind(), "other");
                }
            }
            // Each Space moves to the next objective and puts the selection back on row 0.
            space();
            EXPECT_EQ(kind(), want);
            EXPECT_EQ(editor.selection, 0);
        }
        // Both cycles end in explore with goal room 0, whatever room they began with.
        EXPECT_EQ(level.params.goalRoom, c.goalRoomAfter);
    }
    // explore -> visit clears the goal orientation, size and argument
    level.params = LevelParams();
    level.params.explore = true;
    level.params.goalOrient = level.params.goalScale = level.params.objectiveArg = 3;
    space();
    EXPECT_EQ(level.params.goalOrient, -1);
    EXPECT_EQ(level.params.goalScale, -1);
    EXPECT_EQ(level.params.objectiveArg, 0);
}

TEST_F(EditorKeys, ObjectiveRows) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    press(SDLK_F3);
    LevelParams& p = level.params;
    // visit: the size argument cycles 0 -> 1 -> -1 -> 0
    p = LevelParams();
    p.visit = true;
    editor.selection = 4;
    std::vector<int> args;
    for (int i = 0; i < 3; ++i) {
        // Space on row 4 steps the size argument; three presses from 0 come back to 0.
        space();
        args.push_back(p.objectiveArg);
    }
    EXPECT_EQ(args, (std::vector<int>{1, -1, 0}));
    // visit row 1: any key refreshes a required orientation that is on
    p.goalOrient = 0;
    level.player.parity = true;
    editor.selection = 1;
    // With parity on, required orientation 0 comes out as 1.
    typeChar('q');
    EXPECT_EQ(p.goalOrient, 1);
    // timer: steps of 20 frames, not below 0
    p = LevelParams();
    p.timer = true;
    p.objectiveArg = 30;
    editor.selection = 1;
    // Steps are 20 frames: 30 goes to 10, then to 0 instead of -10, and e raises 0 to 20.
    typeChar('q');
    EXPECT_EQ(p.objectiveArg, 10);
    typeChar('q');
    EXPECT_EQ(p.objectiveArg, 0);
    typeChar('e');
    EXPECT_EQ(p.objectiveArg, 20);
    // explore: count not below 0; orientation and scale make exploreBoth
    p = LevelParams();
    p.explore = true;
    editor.selection = 1;
    // q on the count row leaves 0 at 0.
    typeChar('q');
    EXPECT_EQ(p.exploreCount, 0);
    editor.selection = 2;
    space();
    editor.selection = 3;
    space();
    // Turning on orientation (row 2) and scale (row 3) also sets exploreBoth.
    EXPECT_TRUE(p.exploreOrient && p.exploreScale && p.exploreBoth);
}

TEST_F(EditorKeys, EntityTypesAndSpeeds) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    press(SDLK_F4);
    // The entity page edits the entity stored under the player's room.
    Entity& en = level.entityData.entities[level.player.room];
    en = Entity();
    en.x = 1;
    std::vector<int> types;
    for (int i = 0; i < 15; ++i) {
        // Space steps through types 1 to 12, skips 13, goes on to 14 and 15 and wraps to 0.
        space();
        types.push_back(en.type);
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 0}));
    // After the cycle x is 0, though it was set to 1.
    EXPECT_EQ(en.x, 0.0f);

    struct Case {
        int type;
        float speed;
        std::string keys;
        float after;
    } cases[] = {
        {1, 0.021f, "q", 0.0f},      // below 0.02 becomes 0
        {1, 0.021f, "qe", 0.02f},    // and comes back as 0.02
        {1, 0.01f, "e", 0.02f},      // 0.01f is just below 0.01
        {2, 0.0100001f, "e", (float)((double)0.0100001f * 1.1)},
        {2, 0.1f, "e", (float)(0.1f * 1.1)},
        {3, 0.04f, "q", (float)((double)0.04f - 0.05)},  // a sentry may turn backwards
        {3, 0.1f, "e", (float)((double)0.1f + 0.05)},
    };
    // Row 1 edits speed: type 1 clamps small speeds, type 2 scales by 1.1 and type 3 steps by
    // 0.05. Expected values are computed in double and rounded once to float, so EXPECT_EQ asks
    // for exactly that rounding.
    editor.selection = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        en.type = c.type;
        en.speed = c.speed;
        for (char k : c.keys) typeChar(k);
        EXPECT_EQ(en.speed, c.after);
    }
    // parity modes on row 2
    en.type = 4;
    // Row 2 of a parity entity steps x2 through 2.5, 7.5 and 12.5: q goes up and wraps from 12.5
    // to 2.5, while e goes down and wraps the other way.
    editor.selection = 2;
    en.x2 = 2.5f;
    std::vector<float> modes;
    for (char k : std::string("qqqeee")) {
        typeChar(k);
        modes.push_back(en.x2);
    }
    EXPECT_EQ(modes, (std::vector<float>{7.5f, 12.5f, 2.5f, 12.5f, 7.5f, 2.5f}));
    // a type-13 entity has no rows: the selection stays valid
    en.type = 13;
    editor.selection = 2;
    // Type 13 has no rows, so ] brings selection 2 back to row 0, and Space there leaves the type
    // alone.
    typeChar(']');
    EXPECT_EQ(editor.selection, 0);
    space();
    EXPECT_EQ(en.type, 13);
}

// [ and ] step through a page's rows and wrap at its row count, which the
// objective or the entity of the current room decides on their pages. The keys
// are pressed and released as events of the level loop's frames.
TEST_F(EditorKeys, BracketsWrapAtEachPagesRowCount) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    editor.moveEntities = false;  // the entities under test stay put
    enum Objective { NoObjective, Explore, Visit, Mirror, Timer, Text, Other };
    const struct {
        const char* name;
        int pageKey;
        Objective objective;
        int entityType;
        int rows;  // 0: no rows, the band stays on row 0
    } cases[] = {
        {"file", SDLK_F1, NoObjective, 0, 5},
        {"colours", SDLK_F2, NoObjective, 0, 10},
        {"explore", SDLK_F3, Explore, 0, 4},
        {"visit", SDLK_F3, Visit, 0, 5},
        {"mirror", SDLK_F3, Mirror, 0, 2},
        {"timer", SDLK_F3, Timer, 0, 2},
        {"text only area", SDLK_F3, Text, 0, 1},
        {"other goal", SDLK_F3, Other, 0, 1},
        {"empty", SDLK_F4, NoObjective, 0, 1},
        {"doctor", SDLK_F4, NoObjective, 1, 2},
        {"mover", SDLK_F4, NoObjective, 2, 2},
        {"sentry", SDLK_F4, NoObjective, 3, 2},
        {"parity", SDLK_F4, NoObjective, 4, 3},
        {"laser", SDLK_F4, NoObjective, 5, 3},
        {"endtable", SDLK_F4, NoObjective, 6, 1},
        {"endflower", SDLK_F4, NoObjective, 7, 1},
        {"table", SDLK_F4, NoObjective, 8, 1},
        {"bedroom", SDLK_F4, NoObjective, 9, 1},
        {"bedroom2", SDLK_F4, NoObjective, 10, 1},
        {"bathroom", SDLK_F4, NoObjective, 11, 1},
        {"table sen", SDLK_F4, NoObjective, 12, 2},
        {"type 13", SDLK_F4, NoObjective, 13, 0},
        {"bigmover", SDLK_F4, NoObjective, 14, 2},
        {"bigdoctor", SDLK_F4, NoObjective, 15, 2},
        {"unknown type", SDLK_F4, NoObjective, 16, 0},
        {"prelude text", SDLK_F5, NoObjective, 0, 0},
        {"add room", SDLK_F6, NoObjective, 0, 0},
        {"add portal", SDLK_F7, NoObjective, 0, 0},
        {"other", SDLK_F8, NoObjective, 0, 2},
    };
    // A press and a release followed by one frame, so the keys are handled as events of the level
    // loop.
    auto tap = [&](int sym) {
        play.key(sym, true);
        play.key(sym, false);
        play.frame();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelParams& p = level.params;
        p = LevelParams();
        // Goal room 1 with no objective flag gives the text-only case; -1 gives the other-goal
        // case.
        p.goalRoom = c.objective == Other ? -1 : 1;
        p.explore = c.objective == Explore;
        p.visit = c.objective == Visit;
        p.mirror = c.objective == Mirror;
        p.timer = c.objective == Timer;
        Entity& en = level.entityData.entities[level.player.room];
        en = Entity();
        en.type = c.entityType;
        // Coming from another page puts the band on row 0.
        tap(c.pageKey == SDLK_F5 ? SDLK_F6 : SDLK_F5);
        tap(c.pageKey);
        ASSERT_EQ(editor.selection, 0);

        // Once round and one row on, then back past row 0 to where it began.
        const int n = c.rows, presses = n + 1;
        // Row k folded into 0..n-1, negative rows included, and 0 when the page has no rows. For n
        // = 5 with six presses each way: forward 1, 2, 3, 4, 0, 1, then back 0, 4, 3, 2, 1, 0.
        auto wrap = [n](int row) { return n == 0 ? 0 : ((row % n) + n) % n; };
        std::vector<int> rows, want;
        for (int k = 1; k <= presses; ++k) {
            tap(SDLK_RIGHTBRACKET);
            rows.push_back(editor.selection);
            want.push_back(wrap(k));
        }
        for (int k = 1; k <= presses; ++k) {
            tap(SDLK_LEFTBRACKET);
            rows.push_back(editor.selection);
            want.push_back(wrap(presses - k));
        }
        EXPECT_EQ(rows, want);
        // No key here may leave the editor or the level.
        ASSERT_TRUE(editmode);
        ASSERT_EQ(gamestate, GS_PLAY);
    }
}

TEST_F(EditorKeys, EdgeSteppingFollowsTheViewsHandedness) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);  // room 0 is a square
    struct Case {
        PageView page;
        bool parity;
        char key;
        int from, to;
    } cases[] = {
        {RoomAdder, true, 'c', 3, 0}, {RoomAdder, true, 'z', 0, 3},
        {PortalMode, false, 'c', 0, 3}, {PortalMode, false, 'z', 3, 0},
        {RoomAdder, false, 'z', 1, 2},
    };
    // c and z swap direction with parity: with parity on, c counts edges up and z down, with it
    // off the reverse, wrapping over the square's four edges (3 to 0, 0 to 3).
    for (const Case& c : cases) {
        editor.setPage(c.page);
        level.player.parity = c.parity;
        editor.currentEdge = c.from;
        typeChar(c.key);
        EXPECT_EQ(editor.currentEdge, c.to) << c.key << " parity " << c.parity;
    }
}

TEST_F(EditorKeys, SpaceOnTheRoomPageAddsARoomAndPortalsAreMarkedAndGlued) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    level.player.room = 0;
    press(SDLK_F6);
    editor.newRoomShape = 0;
    typeChar('e');  // shape 1, a triangle
    typeChar('d');
    // Space adds a room at current edge 0 of room 0; after the two keys it has shape 1 and is
    // glued by its edge 1.
    space();
    const Room& r0 = level.rooms[0];
    ASSERT_TRUE(r0.edgePortal[0]);
    EXPECT_EQ(level.rooms[r0.edgeRoom[0]].shape, 1);
    EXPECT_EQ(r0.edgeEdge[0], 1);
    // portal page: mark edge 1, glue edge 2 to it
    press(SDLK_F7);
    editor.currentEdge = 1;
    // x marks edge 1; Space on edge 2 glues edge 2 to the mark, making both edges portals of room
    // 0.
    typeChar('x');
    editor.currentEdge = 2;
    space();
    EXPECT_TRUE(r0.edgePortal[1] && r0.edgePortal[2]);
    EXPECT_EQ(r0.edgeRoom[2], 0);
    EXPECT_EQ(r0.edgeEdge[2], 1);
    // r on edge 2 removes that portal, which clears both of its ends, edges 1 and 2.
    typeChar('r');
    EXPECT_FALSE(r0.edgePortal[1] || r0.edgePortal[2]);
}

TEST_F(EditorKeys, PreludeTextEntry) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    press(SDLK_F5);
    level.text = "";
    // Typed letters are stored lower-case: "Hi 1" becomes "hi 1".
    for (char c : std::string("Hi 1")) typeChar(c);
    EXPECT_EQ(level.text, "hi 1");
    EXPECT_EQ(curlevel, 0);  // 1 is only typed here
    // Backspace removes the last character.
    press(SDLK_BACKSPACE, 8);
    EXPECT_EQ(level.text, "hi ");
    // Return lengthens the text to the next multiple of 16: 3 becomes 16, and a length already on
    // a boundary gains 16.
    press(SDLK_RETURN, 13);
    EXPECT_EQ(level.text.size(), 16u);
    press(SDLK_RETURN, 13);
    EXPECT_EQ(level.text.size(), 32u);
    bool moving = editor.moveEntities;
    // m is typed into the text and also toggles moveEntities.
    typeChar('m');
    EXPECT_NE(editor.moveEntities, moving);
    EXPECT_EQ(level.text.back(), 'm');

    level.text = std::string(170, 'a');
    press(SDLK_RETURN, 13);
    EXPECT_EQ(level.text.size(), 176u);
    press(SDLK_RETURN, 13);
    EXPECT_EQ(level.text.size(), 192u);  // Return has no limit of its own
    typeChar('b');
    EXPECT_EQ(level.text.size(), 176u);  // the next character cuts back to 176
    level.text.clear();
    // Backspace on empty text does nothing.
    press(SDLK_BACKSPACE, 8);
    EXPECT_EQ(level.text, "");
}

TEST_F(EditorKeys, OneAndTwoStepThroughTheChapter) {
    makeChapter("three", 3);
    openForEditing("three", 3, 0);
    editor.setPage(ColourChart);
    editor.selection = 4;
    // 1 steps back from level 0 and wraps to level 2, the last of three; the list selection
    // follows and the row goes back to 0.
    typeChar('1');
    EXPECT_EQ(curlevel, 2);
    EXPECT_EQ(curtitleselection3, 2);
    EXPECT_EQ(level.text, "level 2");
    EXPECT_EQ(editor.selection, 0);
    // 2 steps forward from level 2 and wraps to 0.
    typeChar('2');
    EXPECT_EQ(curlevel, 0);
    EXPECT_EQ(level.text, "level 0");
    // a level file that cannot be read leaves level and number together
    fs::remove("custom/three/1.dat");
    testing::internal::CaptureStderr();
    // Stepping to the deleted level 1 fails; stderr is captured to keep the message out of the
    // test output.
    typeChar('2');
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(curlevel, 0);
    EXPECT_EQ(level.text, "level 0");
}

TEST_F(EditorKeys, TabAndEscape) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    editor.currentEdge = 2;
    // Releasing Tab switches the editor off for a trial, and releasing it again switches it back
    // on with the current edge reset to 0.
    release(SDLK_TAB);
    EXPECT_FALSE(editmode);
    release(SDLK_TAB);
    EXPECT_TRUE(editmode);
    EXPECT_EQ(editor.currentEdge, 0);
    release(SDLK_TAB);
    release(SDLK_ESCAPE);  // brings the editor back
    EXPECT_TRUE(editmode);
    editor.setPage(OtherMode);
    // Escape on any other page returns to the file page on row 1, the save row.
    release(SDLK_ESCAPE);
    EXPECT_EQ(editor.page, FileMenu);
    EXPECT_EQ(editor.selection, 1);
    EXPECT_EQ(gamestate, GS_PLAY);
    // Escape on the file page leaves for the chapter screens.
    release(SDLK_ESCAPE);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_TRUE(wantquit);
}

// Tried out with the editor switched off, being caught starts the level again
// as the editor left it, never from its file.
TEST_F(EditorKeys, BeingCaughtDuringATrialKeepsUnsavedEdits) {
    makeChapter("one", 1);
    const std::string before = folder.folder.readFile("custom/one/0.dat");
    openForEditing("one", 1, 0);
    level.text = "edited, not saved";
    level.params.timer = true;
    level.params.objectiveArg = 500;
    Entity& mover = level.entityData.entities[level.player.room];
    mover = Entity();
    mover.type = 2;
    mover.speed = 0.1f;
    // The mover starts half a unit from the player in the same room, close enough to catch the
    // player within 30 frames.
    mover.x = level.player.x + 0.5f;
    mover.y = level.player.y;
    const float startX = mover.x;
    // Edited colours and background come back with the rest.
    const float background[4] = {0.3f, 0.1f, 0.6f, 1};
    const float outline[4] = {0.9f, 0.8f, 0.1f, 1};
    for (int i = 0; i < 4; ++i) {
        level.colours.background[i] = background[i];
        level.colours.outline[i] = outline[i];
        level.colours.visitedEven[i] = outline[i] / 2;
    }
    level.colours.edgeTransparency = !level.colours.edgeTransparency;
    // A copy of the edited colours to compare against after the restart.
    const ColourScheme edited = level.colours;

    release(SDLK_TAB);  // try it
    ASSERT_FALSE(editmode);
    // Frames run until the first restart or for 30 frames, whichever comes first.
    for (int i = 0; i < 30 && play.restarts() == 0; ++i) play.frame();  // the mover reaches the player
    ASSERT_EQ(play.restarts(), 1);
    EXPECT_EQ(level.text, "edited, not saved");
    EXPECT_EQ(level.entityData.entities[level.player.room].type, 2);
    // The mover is back at its start position, not where it caught the player.
    EXPECT_EQ(level.entityData.entities[level.player.room].x, startX);
    EXPECT_EQ(level.params.objectiveArg, 500);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(level.colours.background[i], edited.background[i]) << i;
        EXPECT_EQ(level.colours.outline[i], edited.outline[i]) << i;
        EXPECT_EQ(level.colours.visitedEven[i], edited.visitedEven[i]) << i;
    }
    EXPECT_EQ(level.colours.edgeTransparency, edited.edgeTransparency);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(clear[i], background[i], 1e-6) << "the edited background is drawn";
    EXPECT_TRUE(editmode);  // back in the editor, as after any restart
    EXPECT_EQ(gamestate, GS_PLAY);
    // The trial never wrote the file.
    EXPECT_EQ(folder.folder.readFile("custom/one/0.dat"), before);
}

TEST_F(EditorKeys, OtherPageScaleAndMusic) {
    makeChapter("one", 1);
    openForEditing("one", 1, 0);
    press(SDLK_F8);
    level.player.scale = 1;
    // q on row 0 multiplies the scale by 1.1.
    typeChar('q');
    EXPECT_EQ(level.player.scale, (float)1.1);
    typeChar(']');
    level.params.music = 0;
    typeChar('q');
    // Music 0 lowered wraps to 37, and e raises 37 back to 0.
    EXPECT_EQ(level.params.music, 37);
    typeChar('e');
    EXPECT_EQ(level.params.music, 0);
}
