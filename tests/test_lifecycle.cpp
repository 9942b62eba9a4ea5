// Starting, restarting and finishing levels from their files, and the play keys.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "gameplay/lifecycle.h"
#include "progress/savegame.h"
#include "level/shapes.h"
#include "shell/audio.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "support/scripted.h"

namespace {

// Adds nothing to PlayTest, so every test here runs with exactly that fixture's setup and
// teardown.
class Lifecycle : public PlayTest {};

// Five rooms in a ring of hexagons and diamonds, with more entities than rooms.
LevelState fiveRooms() {
    // Rooms alternate shapes 15 and 0; each glue below adds one portal to both rooms it joins, so
    // the chain 0-1, 1-2, 2-3 gives the portal counts 1, 2, 2, 1, 0 checked after loading.
    LevelState l = makeLevel({15, 0, 15, 0, 15});
    glue(l, 0, 4, 1, 2);
    glue(l, 1, 0, 2, 1);
    glue(l, 2, 4, 3, 2, false);
    // Nine entity slots for five rooms: loading is expected to cut the list back to five, so the
    // type set on slot 8 never reaches play.
    l.entityData.entities.resize(9);
    // The entity goes into room 1 with type 2, which the load test reads back from entities[1].
    placeEntity(l, 1, 2, 0.01f, 0.5f, 0);
    l.entityData.entities[8].type = 1;
    // The load must copy these into player.lastX and player.lastY.
    l.player.x = 0.25f;
    l.player.y = -0.25f;
    l.player.parity = false;
    l.player.scale = 0.2f;
    l.params.explore = true;
    l.params.exploreCount = 3;
    l.params.exploreOrient = true;
    l.text = "five rooms";
    return l;
}

TEST_F(Lifecycle, InitlevelPreparesTheLevelFromItsFile) {
    // Each case writes the same level as a custom or shipped file and expects the editor flag to
    // decide the state: interlude without the editor, play with it.
    const struct {
        bool custom, editor;
        int state;
    } cases[] = {{true, false, GS_INTERLUDE}, {false, false, GS_INTERLUDE}, {true, true, GS_PLAY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "custom " << c.custom << " editor " << c.editor);
        resetPlayGlobals();
        // A bigger level was in play before.
        LevelState big = makeLevel(std::vector<int>(80, 0));
        play.startLevel(big);
        level.visited[0][2][1] = true;
        editor.moveEntities = false;
        editor.confirmDelete = true;
        editor.currentEdge = 3;
        editor.evenPortal = false;

        folder.writeLevel("ring", 4, fiveRooms(), c.custom);
        editorenabled = c.editor;
        // The level was written at index 4, and that index is what is passed here together with 5.
        ASSERT_TRUE(play.startChapter("ring", 5, 4, c.custom));

        EXPECT_EQ(gamestate, c.state);
        EXPECT_EQ(editmode, c.editor);
        EXPECT_TRUE(editor.moveEntities);
        EXPECT_FALSE(editor.confirmDelete);
        EXPECT_EQ(editor.currentEdge, 0);
        EXPECT_TRUE(editor.evenPortal);
        EXPECT_EQ(level.text, "five rooms");
        EXPECT_EQ(ROOMCOUNT, 5);
        EXPECT_EQ(level.rooms.size(), 5u);
        EXPECT_EQ(level.entityData.entities.size(), 5u);
        EXPECT_EQ(level.entityData.entities[1].type, 2);
        EXPECT_EQ(level.portalCounts.size(), 5u);
        // shape()[0] is the first dimension of each per-room table, which must follow the new room
        // count rather than the earlier 80.
        EXPECT_EQ(level.roomRatios.shape()[0], 5u);
        EXPECT_EQ(level.visited.shape()[0], 5u);
        const float counts[] = {1, 2, 2, 1, 0};
        for (int r = 0; r < 5; ++r) EXPECT_EQ(level.portalCounts[r], counts[r]) << r;
        // Room 0 to room 4 gives 0.70710677 and room 1 to room 2 gives 1.4142135, the reciprocal
        // of the first.
        EXPECT_FLOAT_EQ(level.roomRatios[0][4], 0.70710677f);
        EXPECT_FLOAT_EQ(level.roomRatios[1][2], 1.4142135f);
        EXPECT_EQ(level.player.lastX, 0.25f);
        EXPECT_EQ(level.player.lastY, -0.25f);
        EXPECT_FALSE(level.params.exploreBoth);
        // Orientation matters: the start room is explored on its side (1,
        // mirrored) in every scale class, and nowhere else.
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 4; ++k)
                for (int s = 0; s < 2; ++s)
                    EXPECT_EQ(level.visited[r][k][s], r == 0 && s == 1) << r << k << s;
        // exploreCount comes through from the file unchanged.
        EXPECT_EQ(level.params.exploreCount, 3);
    }
}

// Everything a failed load must leave alone.
struct Snapshot {
    std::string text;
    // state and levelIndex are recorded but expectSame leaves them out; callers check gamestate
    // themselves.
    int roomCount, rooms, entities, state, levelIndex;
    float x, entityX;
    bool visited;

    // Requires at least two entities and a room 0 with a fourth visited entry; each caller places
    // an entity in room 1 and loads a real level before taking it.
    static Snapshot take() {
        return Snapshot{level.text,
                        ROOMCOUNT,
                        (int)level.rooms.size(),
                        (int)level.entityData.entities.size(),
                        gamestate,
                        curlevel,
                        level.player.x,
                        level.entityData.entities[1].x,
                        level.visited[0][3][0]};
    }
    void expectSame(const Snapshot& o) const {
        EXPECT_EQ(text, o.text);
        EXPECT_EQ(roomCount, o.roomCount);
        EXPECT_EQ(rooms, o.rooms);
        EXPECT_EQ(entities, o.entities);
        EXPECT_EQ(x, o.x);
        EXPECT_EQ(entityX, o.entityX);
        EXPECT_EQ(visited, o.visited);
    }
};

// Contents for custom/broken/0.dat, each of which must make the load fail the same way; nullptr
// means no file is written at all.
const char* const badFiles[] = {
    nullptr,  // no file at all
    "",
    "this is not a level\n",
    "22 serialization::archive 5 0 1 12 custom level 0 0 0",  // cut short
};

TEST_F(Lifecycle, StartingAnUnreadableLevelFromAListKeepsEverything) {
    for (const char* bad : badFiles) {
        SCOPED_TRACE(bad ? bad : "(missing)");
        resetPlayGlobals();
        // gamestate is set again after startLevel, because starting a level moves it away from the
        // title; the snapshot must show the title state a list selection comes from.
        gamestate = GS_TITLE;
        LevelState l = makeLevel({15, 15, 15});
        placeEntity(l, 1, 2, 0.1f, 0.3f, 0);
        play.startLevel(l);
        gamestate = GS_TITLE;
        level.player.x = 0.125f;
        const Snapshot before = Snapshot::take();
        // Removing the folder first keeps a file from the previous case out of this one.
        folder.folder.remove("custom/broken");
        if (bad) folder.folder.writeFile("custom/broken/0.dat", bad);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(play.startChapter("broken", 1));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("broken"), std::string::npos) << err;
        // Exactly one stderr line per failure, and it must name the chapter.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

        Snapshot::take().expectSame(before);
        EXPECT_EQ(gamestate, GS_TITLE);
        EXPECT_FALSE(wantquit);
        if (bad) {
            // A failed read must not rewrite or delete the bad file.
            EXPECT_EQ(folder.folder.readFile("custom/broken/0.dat"), bad);
        }
    }
}

TEST_F(Lifecycle, MovingOnToOrRestartingAnUnreadableLevelReturnsToTheTitle) {
    const struct {
        const char* name;
        bool finish;
    } cases[] = {{"next level missing", true}, {"own file gone", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayGlobals();
        // The chapter has two levels but only level 0 is written, so finishing moves on to a
        // missing file.
        folder.folder.remove("custom/gap");
        LevelState l = makeLevel({15, 15});
        placeEntity(l, 1, 2, 0.1f, 0.3f, 0);
        folder.writeLevel("gap", 0, l);
        ASSERT_TRUE(play.startChapter("gap", 2));
        play.continueInterlude();
        level.player.x = 0.125f;
        // The own file is removed only after the start succeeded, so the restart is the first read
        // that fails.
        if (!c.finish) folder.folder.remove("custom/gap/0.dat");
        const Snapshot before = Snapshot::take();

        testing::internal::CaptureStderr();
        if (c.finish)
            finishlevel();
        else
            restartlevel();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("gap"), std::string::npos) << err;

        EXPECT_EQ(gamestate, GS_TITLE);
        // Both failures end in the title with wantquit set, unlike a failed start from the list,
        // which leaves wantquit clear.
        EXPECT_TRUE(wantquit);
        Snapshot::take().expectSame(before);
        // the title comes back with its music at full volume, not faded
        EXPECT_FLOAT_EQ(musicvolume(), 1.0f);
    }
}

// A move-on that fails sends the game to the title in the middle of a frame:
// nothing after it in that frame (timer, entities) may act on the old level.
TEST_F(Lifecycle, NothingActsOnALevelLeftForTheTitleInTheSameFrame) {
    // Deleting the save file and resetting savedata makes any completion flag seen below come from
    // this frame.
    folder.folder.remove("settings/savedata.bin");
    savedata = SaveData();
    LevelState l = makeLevel({15});
    l.params.timer = true;
    l.params.objectiveArg = 1;        // won in the first frame of play
    l.player.scale = 0.7f;
    placeEntity(l, 0, 7, 0, 0, 0);    // a flower that a player this big wins at once
    folder.writeLevel("gap", 0, l, false);
    // Only levels 0 and 2 of a three-level chapter exist, so the win in level 0 moves on to the
    // missing level 1 and must stop there instead of skipping to 2.
    folder.writeLevel("gap", 2, makeLevel({15}), false);  // level 1 is missing
    // curtitleselection2 picks the first index of savedata.completed, which is 2 below.
    curtitleselection2 = 2;
    ASSERT_TRUE(play.startChapter("gap", 3, 0, false));
    play.continueInterlude();

    testing::internal::CaptureStderr();
    play.frame();
    // stderr is captured only to keep the expected error out of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(play.finishes(), 1);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_EQ(play.starts(), 1);                 // level 2 was never started
    EXPECT_TRUE(savedata.completed[2][0]);
    EXPECT_FALSE(savedata.completed[2][1]);      // the unreadable level is not done
    EXPECT_FALSE(savedata.completed[2][2]);
    EXPECT_FLOAT_EQ(musicvolume(), 1.0f);
}

TEST_F(Lifecycle, RestartReadsTheLevelAgainButNotWhileEditing) {
    LevelState l = makeLevel({16});
    placeEntity(l, 0, 2, 0.125f, 2, 0);
    l.params.timer = true;
    l.params.objectiveArg = 100;
    folder.writeLevel("again", 0, l);
    ASSERT_TRUE(play.startChapter("again", 1));
    play.continueInterlude();
    // Holding left for five frames must move entity 0 from its start x of 2, so the restart below
    // has something to undo.
    play.hold(KeyLeft, 5);
    ASSERT_NE(level.entityData.entities[0].x, 2.0f);

    restartlevel();
    EXPECT_EQ(play.restarts(), 1);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    // The entity, the objective and the player angle come back from the file, showing the restart
    // reads it again instead of keeping the modified level.
    EXPECT_EQ(level.entityData.entities[0].x, 2.0f);
    EXPECT_EQ(level.params.objectiveArg, 100);
    EXPECT_EQ(level.player.angle, 0.0f);

    editmode = true;
    level.player.angle = 1;
    // In edit mode the restart is ignored: the count stays at 1 and the changed angle survives.
    restartlevel();
    EXPECT_EQ(play.restarts(), 1);
    EXPECT_EQ(level.player.angle, 1.0f);
}

TEST_F(Lifecycle, FinishingMarksShippedChaptersOnceAndNeverCustomOnes) {
    const struct {
        bool custom;
        bool saved;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custom);
        resetPlayGlobals();
        folder.folder.remove("settings/savedata.bin");
        customchapter = c.custom;
        curtitleselection2 = 3;
        // Level 5 of 6 is the last one, so finishing ends the chapter instead of starting another
        // level.
        curlevel = 5;
        episodecount = 6;
        finishlevel();
        EXPECT_EQ(gamestate, GS_CHAPTEROVER);
        EXPECT_TRUE(wantquit);
        // Only shipped chapters record completion and write the save file; custom ones do neither.
        EXPECT_EQ(savedata.completed[3][5], c.saved);
        EXPECT_EQ(folder.folder.exists("settings/savedata.bin"), c.saved);

        // The second time nothing is written.
        folder.folder.remove("settings/savedata.bin");
        // A shipped level that is already marked complete does not write the file again, and a
        // custom one never does.
        finishlevel();
        EXPECT_FALSE(folder.folder.exists("settings/savedata.bin"));
    }
}

TEST_F(Lifecycle, FinishingDoesNothingForALevelOpenedFromTheEditor) {
    // With the editor enabled, finishing is ignored whether or not edit mode is on.
    for (bool editing : {true, false}) {
        resetPlayGlobals();
        editorenabled = true;
        editmode = editing;
        customchapter = false;
        finishlevel();
        EXPECT_EQ(gamestate, GS_PLAY);
        EXPECT_FALSE(wantquit);
        EXPECT_FALSE(savedata.completed[0][0]);
        EXPECT_EQ(play.finishes(), 0);
    }
}

TEST_F(Lifecycle, PlayKeys) {
    LevelState l = makeLevel({15});
    play.startLevel(l);
    play.continueInterlude();
    const struct {
        int sym;
        // A pointer to member lets one loop check that each arrow key's press sets its own
        // movement flag and its release clears it.
        bool PlayerPos::*flag;
    } arrows[] = {{SDLK_UP, &PlayerPos::forward},
                  {SDLK_DOWN, &PlayerPos::backward},
                  {SDLK_LEFT, &PlayerPos::turnLeft},
                  {SDLK_RIGHT, &PlayerPos::turnRight}};
    for (const auto& a : arrows) {
        play.key(a.sym, true);
        EXPECT_TRUE(level.player.*a.flag) << a.sym;
        play.key(a.sym, false);
        EXPECT_FALSE(level.player.*a.flag) << a.sym;
    }

    // Escape pressed does nothing; released, it leaves for the title.
    play.key(SDLK_ESCAPE, true);
    EXPECT_EQ(gamestate, GS_PLAY);
    play.key(SDLK_ESCAPE, false);
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_TRUE(wantquit);

    // With the editor, Escape and Tab go to it.
    resetPlayGlobals();
    editorenabled = true;
    play.startLevel(l);
    // With the editor enabled, startLevel opens the level in edit mode.
    ASSERT_TRUE(editmode);
    // Tab and Escape releases switch between play and the editor without leaving for the title.
    play.key(SDLK_TAB, false);
    EXPECT_FALSE(editmode);
    play.key(SDLK_ESCAPE, false);
    EXPECT_TRUE(editmode);
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_FALSE(wantquit);
    // F4 acts on press and opens the entity chooser page.
    play.key(SDLK_F4, true);
    EXPECT_EQ(editor.page, EntityChooser);
}

}  // namespace
