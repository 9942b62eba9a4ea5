// The first shipped chapter played through in the real game, in process: each
// level is walked by a simple pilot along a route planned through its portals,
// with the arrow keys only, and winning the last level opens the next chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "level/scales.h"
#include "level/readwrite.h"
#include "progress/savegame.h"
#include "level/shapes.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "support/scripted.h"
#include "tools/level/levelsearch.h"

namespace {

const char* const Chapter = "1-first-steps";
const int ChapterLevels = 9;

bool explored(int room, bool parity, float scale) {
    return level.visited[room][getscaleexplore(scale)][parity ? 0 : 1];
}

// The next portal to walk through from where the player stands: towards the
// goal room of a visit level, or towards the nearest room not yet explored.
bool nextCrossing(Portal& out) {
    ReachNode here;
    here.room = level.player.room;
    here.parity = level.player.parity;
    here.scale = level.player.scale;
    ReachGraph g = reachableStates(level, here);
    const LevelParams& q = level.params;
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const ReachNode& n = g.nodes[i];
        const Room& rm = level.rooms[n.room];
        if (q.visit) {
            for (int j = 0; j < shapesize[rm.shape]; ++j) {
                if (!rm.edgePortal[j]) continue;
                int t = rm.edgeRoom[j];
                bool parity = rm.edgeEven[j] ? n.parity : !n.parity;
                float scale = n.scale * level.roomRatios[n.room][j];
                if (visitWins(q, t, parity, scale)) {
                    std::vector<Portal> route = routeTo(g, (int)i);
                    out = route.empty() ? Portal{n.room, j} : route.front();
                    return true;
                }
            }
        } else if (q.explore && i > 0 && !explored(n.room, n.parity, n.scale)) {
            out = routeTo(g, (int)i).front();
            return true;
        }
    }
    return false;
}

// Keys that bring the player towards (tx, ty) in its room: turn until it faces
// the point, then walk.
unsigned steer(float tx, float ty) {
    const PlayerPos& p = level.player;
    float want = atan2f(ty - p.y, tx - p.x);
    float err = remainderf(want - p.angle, 2 * (float)M_PI);
    if (std::fabs(err) > 0.07f) {
        // Left turns counter-clockwise when the player is the right way round.
        bool left = (err > 0) == p.parity;
        return left ? KeyLeft : KeyRight;
    }
    return KeyUp;
}

// Walks the current level until it is won; false if it takes too long.
bool pilotLevel(ScriptedPlay& play) {
    int wins = play.finishes();
    int lastRoom = -1;
    bool atCentre = false;
    for (int frame = 0; frame < 6000; ++frame) {
        if (play.finishes() > wins) return true;
        const PlayerPos& p = level.player;
        if (p.room != lastRoom) {  // entered a room: cross it by its centre
            lastRoom = p.room;
            atCentre = false;
        }
        float step = 0.015f / p.scale;
        if (!atCentre && std::hypot(p.x, p.y) < std::max(step, 0.05f)) atCentre = true;
        unsigned keys;
        if (!atCentre) {
            keys = steer(0, 0);
        } else {
            Portal next;
            if (!nextCrossing(next) || next.room != p.room) return false;
            int s = level.rooms[p.room].shape;
            // aim a little beyond the middle of the edge, straight out from the centre
            float mx = (shapeX(s, next.edge) + shapeX(s, next.edge + 1)) * 0.55f;
            float my = (shapeY(s, next.edge) + shapeY(s, next.edge + 1)) * 0.55f;
            keys = steer(mx, my);
        }
        play.hold(keys, 1);
    }
    return false;
}

class FirstChapter : public PlayTest {};

TEST_F(FirstChapter, IsWonEndToEndAndOpensTheNextChapter) {
    for (int l = 0; l < ChapterLevels; ++l)
        folder.folder.copyFile(std::string(LUMENFOLD_CONTENT_DIR) + "/chapters/" + Chapter + "/" +
                                   std::to_string(l) + ".dat",
                               std::string("chapters/") + Chapter + "/" + std::to_string(l) + ".dat");
    loadsavedata();
    curtitleselection2 = 0;
    ASSERT_FALSE(savedata.canplay[1][0]);
    ASSERT_TRUE(play.startChapter(Chapter, ChapterLevels, 0, false));
    for (int l = 0; l < ChapterLevels; ++l) {
        ASSERT_EQ(curlevel, l);
        ASSERT_EQ(gamestate, GS_INTERLUDE) << "level " << l;
        if (isTextOnlyArea()) {
            int wins = play.finishes();
            play.continueInterlude();
            ASSERT_EQ(play.finishes(), wins + 1) << "level " << l;
            continue;
        }
        play.continueInterlude();
        ASSERT_EQ(gamestate, GS_PLAY);
        ASSERT_TRUE(pilotLevel(play)) << "level " << l << " was not won; player in room "
                                      << level.player.room;
        EXPECT_EQ(play.restarts(), 0);
    }
    EXPECT_EQ(gamestate, GS_CHAPTEROVER);
    for (int l = 0; l < ChapterLevels; ++l) EXPECT_TRUE(savedata.completed[0][l]) << l;

    // What the file on disk says, read afresh as the next start-up would.
    SaveData none;
    savedata = none;
    loadsavedata();
    EXPECT_TRUE(savedata.canplay[1][0]);
    EXPECT_FALSE(savedata.canplay[2][0]);
}

}  // namespace
