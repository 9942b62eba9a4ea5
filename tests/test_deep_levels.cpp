// Levels far deeper than any made by hand: a chain of 100000 room slots, each
// room glued to the next, must trace, save, load and play without running out
// of stack (every walk over the rooms is a loop, never a recursion).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/editor.h"
#include "level/levelfile.h"
#include "level/readwrite.h"
#include "level/shapes.h"
#include "shell/playstate.h"
#include "support/scripted.h"

namespace {

constexpr int CHAIN = 100000;

// Square rooms (shape 0) in a row: edge 2 of room i is glued to edge 0 of
// room i + 1, the way the editor attaches a new room to an edge.
LevelState chainLevel(int rooms) {
    LevelState l = makeLevel(std::vector<int>(rooms, 0));
    for (int i = 0; i + 1 < rooms; ++i) glue(l, i, 2, i + 1, 0);
    return l;
}

bool sameRooms(const std::vector<Room>& a, const std::vector<Room>& b, int count, std::string& why) {
    for (int r = 0; r < count; ++r) {
        const Room &x = a[r], &y = b[r];
        if (x.shape != y.shape) {
            why = "room " + std::to_string(r) + " shape";
            return false;
        }
        for (int j = 0; j < shapesize[x.shape]; ++j) {
            if (x.edgePortal[j] != y.edgePortal[j] ||
                (x.edgePortal[j] && (x.edgeRoom[j] != y.edgeRoom[j] || x.edgeEdge[j] != y.edgeEdge[j] ||
                                     x.edgeEven[j] != y.edgeEven[j] || x.edgeOpaque[j] != y.edgeOpaque[j]))) {
                why = "room " + std::to_string(r) + " edge " + std::to_string(j);
                return false;
            }
        }
    }
    return true;
}

class DeepLevel : public PlayTest {};

// The chain built below is the one the editor makes by attaching a square to
// edge 2 of the last room, again and again.
TEST_F(DeepLevel, ChainIsWhatTheEditorBuilds) {
    const int rooms = 45;
    play.startLevel(makeLevel({0}));
    for (int i = 0; i + 1 < rooms; ++i) editor.addRoom(Portal{i, 2}, 0, 0, true, false);
    LevelState expected = chainLevel(rooms);
    std::string why;
    EXPECT_TRUE(sameRooms(level.rooms, expected.rooms, rooms, why)) << why;
    for (int r = rooms; r < ROOMCOUNT; ++r)
        for (int j = 0; j < MAX_EDGES; ++j) EXPECT_FALSE(level.rooms[r].edgePortal[j]) << r;
}

TEST_F(DeepLevel, HundredThousandRoomChainTracesSavesLoadsAndPlays) {
    play.startLevel(chainLevel(CHAIN));
    ASSERT_EQ(ROOMCOUNT, CHAIN);

    // Every slot is reached from room 0, so none is free.
    editor.traceRooms();
    EXPECT_TRUE(editor.roomTrace[CHAIN - 1].reached);
    EXPECT_EQ(editor.roomTrace[0].freeRoom, -1);

    // The editor's own edit at the far end: one more room, in new slots.
    editor.addRoom(Portal{CHAIN - 1, 2}, 0, 0, true, false);
    ASSERT_GT(ROOMCOUNT, CHAIN);
    EXPECT_TRUE(level.rooms[CHAIN - 1].edgePortal[2]);
    EXPECT_EQ(level.rooms[CHAIN - 1].edgeRoom[2], CHAIN);
    editor.traceRooms();
    EXPECT_TRUE(editor.roomTrace[CHAIN].reached);
    EXPECT_EQ(levelFault(level), "");
    EXPECT_TRUE(reachableRooms(level)[CHAIN]);

    const std::string path = folder.writeLevel("deep", 0, level);
    LevelState loaded;
    ASSERT_NO_THROW(readlevel(path.c_str(), loaded));
    ASSERT_EQ(loaded.rooms.size(), level.rooms.size());
    std::string why;
    EXPECT_TRUE(sameRooms(loaded.rooms, level.rooms, ROOMCOUNT, why)) << why;

    // Started from its file and played: the renderer walks down the chain as
    // far as its limits allow.
    ASSERT_TRUE(play.startChapter("deep", 1));
    play.continueInterlude();
    play.hold(KeyUp, 30);
    EXPECT_EQ(gamestate, GS_PLAY);
    EXPECT_EQ(ROOMCOUNT, (int)loaded.rooms.size());
}

}  // namespace
