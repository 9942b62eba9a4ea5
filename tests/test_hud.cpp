// The head-up display of play, and the frames of play without it: with the
// setting absent every frame must be the frame the game has always drawn.
#include <cinttypes>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/view.h"
#include "shell/playstate.h"
#include "support/scripted.h"

namespace {

class Hud : public PlayTest {};

// FNV-1a of the RGB bytes of the whole front buffer: the frame last shown.
uint64_t frontFrameHash() {
    std::vector<unsigned char> px((size_t)SCREEN_WIDTH * SCREEN_HEIGHT * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_FRONT);
    glReadPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    glReadBuffer(GL_BACK);
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : px) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Three diamonds in a row, each glued by its edge 0 to the next one's edge 2;
// the player in room 0 heads for the first portal. Exploring rooms 1 and 2 wins.
LevelState diamondRow() {
    LevelState l = makeLevel({0, 0, 0});
    glue(l, 0, 0, 1, 2);
    glue(l, 1, 0, 2, 2);
    l.player.angle = 0.78539816f;
    l.player.scale = 0.5f;
    l.params.explore = true;
    l.params.exploreCount = 2;
    return l;
}

// One hexagon with a chaser next to the player: caught within a few frames.
LevelState chaserRoom() {
    LevelState l = makeLevel({15});
    placeEntity(l, 0, 2, 0.05f, 0.5f, 0);
    l.params.timer = true;
    l.params.objectiveArg = 900;
    return l;
}

// The frames of an explore level walked to its win and of a level lost to a
// chaser, as the game drew them before the head-up display existed.
struct FrameHashes {
    uint64_t firstFrame, secondRoom, afterWin, caught, afterCaught;
};

FrameHashes playWithoutHud(ScriptedPlay& play, PlayFolder& folder) {
    FrameHashes h{};
    folder.writeLevel("row", 0, diamondRow());
    EXPECT_TRUE(play.startChapter("row", 1));
    play.continueInterlude();
    play.frame();
    h.firstFrame = frontFrameHash();
    play.hold(KeyUp, 30);
    EXPECT_EQ(level.player.room, 1);
    h.secondRoom = frontFrameHash();
    // The winning frame and the fade are the last ones shown.
    play.drawFrames = false;
    play.key(SDLK_UP, true);
    for (int i = 0; i < 200 && play.finishes() == 0; ++i) play.frame();
    play.key(SDLK_UP, false);
    EXPECT_EQ(play.finishes(), 1);
    h.afterWin = frontFrameHash();

    play.drawFrames = true;
    folder.writeLevel("chaser", 0, chaserRoom());
    EXPECT_TRUE(play.startChapter("chaser", 1));
    play.continueInterlude();
    play.frame();
    h.caught = frontFrameHash();
    play.drawFrames = false;
    for (int i = 0; i < 200 && play.restarts() == 0; ++i) play.frame();
    EXPECT_EQ(play.restarts(), 1);
    h.afterCaught = frontFrameHash();
    return h;
}

// Recorded from the game as it was before the head-up display was added.
const FrameHashes TODAY = {0x450ad08fea3b095bull, 0xa5b9dc9e709cae73ull, 0x009b538b2455c383ull,
                            0x27ce59ef79dd281full, 0x009b538b2455c383ull};

TEST_F(Hud, WithTheSettingAbsentEveryFrameIsTodaysFrame) {
    const FrameHashes h = playWithoutHud(play, folder);
    const struct {
        const char* frame;
        uint64_t got, today;
    } frames[] = {{"first frame", h.firstFrame, TODAY.firstFrame},
                  {"second room", h.secondRoom, TODAY.secondRoom},
                  {"after the win", h.afterWin, TODAY.afterWin},
                  {"chaser", h.caught, TODAY.caught},
                  {"after being caught", h.afterCaught, TODAY.afterCaught}};
    for (const auto& f : frames) EXPECT_EQ(f.got, f.today) << f.frame << std::hex << ": 0x" << f.got;
}

}  // namespace
