// A whole chapter played in process, from its first level to the chapter-over screen.
#include <gtest/gtest.h>

#include "progress/savegame.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "support/scripted.h"

namespace {

// Level 0: reach room 1 by walking straight up through the top edge.
LevelState visitLevel() {
    LevelState l = makeLevel({15, 15});
    glue(l, 0, 4, 1, 1, true);
    l.text = "walk up";
    l.player.y = 0.5f;
    l.player.angle = 1.5707964f;
    l.player.scale = 0.5f;
    l.params.visit = true;
    l.params.goalRoom = 1;
    l.params.music = 3;
    return l;
}

// Level 1: survive 20 frames in a room with a slow mover to the right.
LevelState timerLevel() {
    LevelState l = makeLevel({15});
    l.text = "wait";
    placeEntity(l, 0, 2, 0.02f, 0.6f, 0);
    l.params.timer = true;
    l.params.objectiveArg = 20;
    l.params.music = 4;
    return l;
}

class ChapterPlay : public PlayTest {};

TEST_F(ChapterPlay, VisitThenTimerToTheChapterOverScreen) {
    folder.writeLevel("walk", 0, visitLevel(), false);
    folder.writeLevel("walk", 1, timerLevel(), false);
    curtitleselection2 = 2;  // the chapter's row on the title screen

    ASSERT_TRUE(play.startChapter("walk", 2, 0, false));
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(level.text, "walk up");
    play.wait(5);  // reading the prelude: nothing moves
    EXPECT_EQ(level.player.y, 0.5f);

    play.continueInterlude();
    play.hold(KeyUp, 40);
    // Won on entering room 1; the next level waits on its interlude.
    EXPECT_EQ(play.finishes(), 1);
    EXPECT_EQ(curlevel, 1);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(level.text, "wait");
    EXPECT_TRUE(savedata.completed[2][0]);
    // The rest of the winning frame already ran on the new level: its timer
    // and its entities have had one frame.
    EXPECT_EQ(level.params.objectiveArg, 19);
    EXPECT_FLOAT_EQ(level.entityData.entities[0].x, 0.58f);

    // Walking into the mover: caught on the 17th frame, the level is read
    // again from its file.
    play.continueInterlude();
    play.hold(KeyUp, 16);
    EXPECT_EQ(play.restarts(), 0);
    play.hold(KeyUp, 1);
    EXPECT_EQ(play.restarts(), 1);
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_EQ(curlevel, 1);
    EXPECT_EQ(level.entityData.entities[0].x, 0.6f);
    EXPECT_EQ(level.player.x, 0.0f);
    EXPECT_EQ(level.params.objectiveArg, 20);

    // Standing still this time: the timer wins before the mover arrives.
    play.continueInterlude();
    play.wait(19);
    EXPECT_EQ(gamestate, GS_PLAY);
    play.wait(1);
    EXPECT_EQ(play.finishes(), 2);
    EXPECT_EQ(gamestate, GS_CHAPTEROVER);
    EXPECT_TRUE(wantquit);
    EXPECT_TRUE(savedata.completed[2][1]);
    EXPECT_TRUE(folder.folder.exists("settings/savedata.bin"));
    EXPECT_EQ(play.starts(), 3);  // level 0, level 1, level 1 again
}

}  // namespace
