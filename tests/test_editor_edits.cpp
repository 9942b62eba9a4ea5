// Structural edits of the editor on small hand-made levels: attaching rooms,
// gluing and ungluing portals, and the reuse of room slots that cannot be reached.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/chaptername.h"
#include "editor/editor.h"
#include "render/levelprep.h"
#include "level/levelstructs.h"
#include "level/shapes.h"
#include "support/glcontext.h"

namespace {

// A level of `slots` empty square rooms (shape 0, 4 edges), player in room 0.
void makeLevel(int slots) {
    // ASSERT_TRUE in a void helper returns only from the helper, so a test whose window fails
    // keeps running and reports its own failures after this one.
    ASSERT_TRUE(openTestWindow());
    clearsizes();
    resizethings(slots, true);
    // The player starts from a default PlayerPos and is then placed in room 0 at scale 1; the
    // cut-off tests count reachability from this room.
    level.player = PlayerPos();
    level.player.room = 0;
    level.player.parity = true;
    level.player.scale = 1;
}

// Writes both halves of a portal straight into the rooms, bypassing the editor: edgeEven,
// edgeOpaque, portalCounts and roomTrace are left as they were, so tests that need fresh
// reachability call traceRooms themselves.
void glue(int r1, int e1, int r2, int e2) {
    Room& a = level.rooms[r1];
    Room& b = level.rooms[r2];
    a.edgePortal[e1] = true;
    a.edgeRoom[e1] = r2;
    a.edgeEdge[e1] = e2;
    b.edgePortal[e2] = true;
    b.edgeRoom[e2] = r1;
    b.edgeEdge[e2] = e1;
}

// Two rooms count as equal when the shape and all five per-edge arrays match byte for byte; the
// tests use it to show that a refused edit changed nothing.
bool sameRoom(const Room& a, const Room& b) {
    return a.shape == b.shape && !std::memcmp(a.edgePortal, b.edgePortal, sizeof a.edgePortal) &&
           !std::memcmp(a.edgeEven, b.edgeEven, sizeof a.edgeEven) &&
           !std::memcmp(a.edgeRoom, b.edgeRoom, sizeof a.edgeRoom) &&
           !std::memcmp(a.edgeEdge, b.edgeEdge, sizeof a.edgeEdge) &&
           !std::memcmp(a.edgeOpaque, b.edgeOpaque, sizeof a.edgeOpaque);
}

// Checks one direction only; a two-way portal needs this to hold at both ends, which is why the
// tests call it in pairs.
bool isPortal(int r, int e, int toRoom, int toEdge) {
    const Room& room = level.rooms[r];
    return room.edgePortal[e] && room.edgeRoom[e] == toRoom && room.edgeEdge[e] == toEdge;
}

// roomTrace lists the free slot numbers packed at its front, ended by -1; the loop also stops
// after ROOMCOUNT entries when no -1 appears. With slots 0 and 1 reached out of five, the result
// is {2, 3, 4}.
std::vector<int> freeRooms() {
    std::vector<int> out;
    for (int i = 0; i < ROOMCOUNT && editor.roomTrace[i].freeRoom != -1; ++i)
        out.push_back(editor.roomTrace[i].freeRoom);
    return out;
}

}  // namespace

TEST(EditorEdits, FirstRoomsOfABlankLevelTakeSlotsOneThenTwo) {
    makeLevel(80);
    // After the portal come the new room's shape, the edge of the new room that is glued, and two
    // flags that land in edgeEven and edgeOpaque, as the checks below read them.
    editor.addRoom(Portal{0, 0}, 3, 1, true, false);
    editor.addRoom(Portal{0, 2}, 5, 4, false, true);
    // A blank level has unreached slots, so both rooms go into slots 1 and 2 and the level does
    // not grow.
    EXPECT_EQ(ROOMCOUNT, 80);
    EXPECT_TRUE(isPortal(0, 0, 1, 1));
    EXPECT_TRUE(isPortal(1, 1, 0, 0));
    EXPECT_TRUE(isPortal(0, 2, 2, 4));
    EXPECT_TRUE(isPortal(2, 4, 0, 2));
    EXPECT_EQ(level.rooms[1].shape, 3);
    EXPECT_EQ(level.rooms[2].shape, 5);
    EXPECT_TRUE(level.rooms[0].edgeEven[0] && !level.rooms[1].edgeOpaque[1]);
    EXPECT_TRUE(!level.rooms[2].edgeEven[4] && level.rooms[2].edgeOpaque[4]);
    // Room 0 now holds two portals and room 2 one; the counts are floats.
    EXPECT_EQ(level.portalCounts[0], 2.0f);
    EXPECT_EQ(level.portalCounts[2], 1.0f);
}

TEST(EditorEdits, AddRoomGrowsTheLevelWhenEverySlotIsReached) {
    struct Case {
        const char* name;
        Portal at;
        int newSlot;  // -1: no room is added
    } cases[] = {
        {"free edge", {0, 1}, 2},
        {"edge with a portal", {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLevel(2);
        glue(0, 0, 1, 0);
        Room r0 = level.rooms[0], r1 = level.rooms[1];
        editor.addRoom(c.at, 2, 3, true, true);
        // Every slot is reached, so the level grows by ten slots to 12 in both cases, even when
        // the taken edge means no room is attached; rooms, entities and roomTrace all follow the
        // new count.
        EXPECT_EQ(ROOMCOUNT, 12);
        EXPECT_EQ(level.rooms.size(), 12u);
        EXPECT_EQ(level.entityData.entities.size(), 12u);
        EXPECT_EQ(editor.roomTrace.size(), 12u);
        if (c.newSlot < 0) {
            EXPECT_TRUE(sameRoom(level.rooms[0], r0));
            EXPECT_TRUE(sameRoom(level.rooms[1], r1));
            // The ten added slots are default rooms.
            for (int i = 2; i < 12; ++i) EXPECT_TRUE(sameRoom(level.rooms[i], Room()));
        } else {
            // The new room goes into slot 2, the first of the added slots, glued by its edge 3.
            EXPECT_TRUE(isPortal(c.at.room, c.at.edge, c.newSlot, 3));
            EXPECT_TRUE(isPortal(c.newSlot, 3, c.at.room, c.at.edge));
            EXPECT_EQ(level.rooms[c.newSlot].shape, 2);
        }
    }
}

TEST(EditorEdits, AReusedSlotKeepsEverythingButTheGluedEdgeAndTheType) {
    makeLevel(4);
    glue(0, 0, 1, 0);
    Room old;
    old.shape = 31;  // ten edges
    for (int j = 0; j < MAX_EDGES; ++j) {
        old.edgePortal[j] = true;
        old.edgeEven[j] = j % 2;
        old.edgeRoom[j] = 7 + j;
        old.edgeEdge[j] = j;
        old.edgeOpaque[j] = j % 3 == 0;
    }
    level.rooms[2] = old;
    Entity& en = level.entityData.entities[2];
    en.type = 7;
    en.speed = 0.3f;
    en.x = 1.5f;
    en.angle = 2;

    editor.addRoom(Portal{0, 1}, 0, 2, true, false);  // shape 0: four edges

    const Room& r = level.rooms[2];
    // Slot 2 is unreached, so it is reused instead of the level growing.
    EXPECT_EQ(r.shape, 0);
    EXPECT_TRUE(isPortal(2, 2, 0, 1));
    EXPECT_TRUE(isPortal(0, 1, 2, 2));
    // On the new four-edge shape the other edges lose only their portal flag; their stale links
    // stay, so edge 3 still names room 10, edge 3.
    for (int j : {0, 1, 3}) {
        SCOPED_TRACE(j);
        EXPECT_FALSE(r.edgePortal[j]);
        EXPECT_EQ(r.edgeEven[j], old.edgeEven[j]);
        EXPECT_EQ(r.edgeOpaque[j], old.edgeOpaque[j]);
        EXPECT_EQ(r.edgeRoom[j], old.edgeRoom[j]);
        EXPECT_EQ(r.edgeEdge[j], old.edgeEdge[j]);
    }
    // Edges 4 and up lie outside shape 0 and are not touched at all, so the old portal flags
    // remain there.
    for (int j = 4; j < MAX_EDGES; ++j) EXPECT_TRUE(r.edgePortal[j]) << j;
    // Only the entity's type is reset; speed, position and angle carry over from the slot's last
    // use.
    EXPECT_EQ(en.type, 0);
    EXPECT_EQ(en.speed, 0.3f);
    EXPECT_EQ(en.x, 1.5f);
    EXPECT_EQ(en.angle, 2.0f);
}

TEST(EditorEdits, ACutOffGroupIsFreeAndKeepsItsLinksWhenReused) {
    makeLevel(5);
    glue(0, 0, 1, 0);
    glue(2, 1, 3, 1);  // linked to each other, not to the player's room
    // Tracing starts at the player's room 0, so only rooms 0 and 1 are reached; the glued pair 2
    // and 3 is as free as the empty slot 4.
    editor.traceRooms();
    EXPECT_EQ(freeRooms(), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(editor.roomTrace[1].reached);
    EXPECT_FALSE(editor.roomTrace[2].reached);

    // The first free slot, 2, is taken and glued by its edge 0 to edge 2 of room 1.
    editor.addRoom(Portal{1, 2}, 0, 0, true, true);
    EXPECT_TRUE(isPortal(1, 2, 2, 0));
    // The reused room's own portal flags are cleared, but the link is now one-sided: room 3 keeps
    // its half.
    EXPECT_FALSE(level.rooms[2].edgePortal[1]);
    EXPECT_TRUE(isPortal(3, 1, 2, 1));  // the other cut-off room still points at it
}

TEST(EditorEdits, RemovePortalFreesTheCutOffSide) {
    makeLevel(4);
    glue(0, 0, 1, 0);
    glue(1, 2, 2, 3);
    level.rooms[0].edgeEven[0] = level.rooms[1].edgeEven[0] = true;

    Room before = level.rooms[0];
    // Room 0 edge 1 holds no portal, so nothing changes.
    editor.removePortal(Portal{0, 1});  // no portal there
    EXPECT_TRUE(sameRoom(level.rooms[0], before));

    // Either end may be named: removing from room 1 edge 0 clears the portal on both rooms.
    editor.removePortal(Portal{1, 0});
    EXPECT_FALSE(level.rooms[0].edgePortal[0]);
    EXPECT_FALSE(level.rooms[1].edgePortal[0]);
    // the far end's other values stay
    EXPECT_EQ(level.rooms[0].edgeRoom[0], 1);
    EXPECT_TRUE(level.rooms[0].edgeEven[0]);
    // The counts equal the portals left: room 0 has none, room 1 still has its edge-2 portal to
    // room 2.
    EXPECT_EQ(level.portalCounts[0], 0.0f);
    EXPECT_EQ(level.portalCounts[1], 1.0f);
    editor.traceRooms();
    // Room 0 has no portal left, so tracing from it reaches nothing else and slots 1, 2 and 3 are
    // all free.
    EXPECT_EQ(freeRooms(), (std::vector<int>{1, 2, 3}));
}

TEST(EditorEdits, AddPortalGluesOnlyFreeEdgesOfExistingSlots) {
    struct Case {
        const char* name;
        Portal a, b;
        bool glued;
    } cases[] = {
        {"two rooms", {0, 1}, {2, 3}, true},
        {"two edges of one room", {0, 1}, {0, 3}, true},
        {"edge with itself", {0, 2}, {0, 2}, true},
        {"first edge taken", {0, 0}, {2, 3}, false},
        {"second edge taken", {2, 3}, {1, 0}, false},
        {"mark beyond the level", {0, 1}, {9, 0}, false},
        {"mark on an edge the level cannot have", {0, 1}, {2, 12}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLevel(3);
        glue(0, 0, 1, 0);
        std::vector<Room> before = level.rooms;
        // As in addRoom, false lands in edgeEven of the first edge and true in edgeOpaque of the
        // second, as the glued cases check.
        editor.addPortal(c.a, c.b, false, true);
        if (c.glued) {
            EXPECT_TRUE(isPortal(c.a.room, c.a.edge, c.b.room, c.b.edge));
            EXPECT_TRUE(isPortal(c.b.room, c.b.edge, c.a.room, c.a.edge));
            EXPECT_FALSE(level.rooms[c.a.room].edgeEven[c.a.edge]);
            EXPECT_TRUE(level.rooms[c.b.room].edgeOpaque[c.b.edge]);
        } else {
            // A refused glue leaves all three rooms exactly as they were.
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameRoom(level.rooms[i], before[i])) << i;
        }
        // Unlike addRoom, addPortal never changes the slot count, in any of these cases.
        EXPECT_EQ(ROOMCOUNT, 3);
    }
}

TEST(EditorEdits, TracingFollowsTheLongestChainTheSlotsAllow) {
    const int n = 20000;
    makeLevel(n);
    // Chains slot i's edge 1 to slot i+1's edge 3, so the last slot is 19999 steps from the
    // player's room.
    for (int i = 0; i + 1 < n; ++i) glue(i, 1, i + 1, 3);
    editor.traceRooms();
    EXPECT_TRUE(editor.roomTrace[n - 1].reached);
    // freeRoom at index 0 being -1 means no slot is free.
    EXPECT_EQ(editor.roomTrace[0].freeRoom, -1);
    editor.addRoom(Portal{n - 1, 2}, 1, 0, true, true);
    // With no free slot the level grows by ten and the new room takes slot n, the first added.
    EXPECT_EQ(ROOMCOUNT, n + 10);
    EXPECT_TRUE(isPortal(n - 1, 2, n, 0));
}

TEST(EditorEdits, SetPageKeepsTheSelectionOnlyOnTheSamePage) {
    struct Case {
        PageView from, to;
        int selection;
    } cases[] = {
        {ColourChart, ColourChart, 4},
        {ColourChart, OtherMode, 0},
        {OtherMode, FileMenu, 0},
    };
    for (const Case& c : cases) {
        editor.page = c.from;
        editor.selection = 4;
        // The selection is kept only when the page does not change; any move to another page puts
        // it back on row 0.
        editor.setPage(c.to);
        EXPECT_EQ(editor.page, c.to);
        EXPECT_EQ(editor.selection, c.selection);
    }
}

TEST(ChapterName, OnlyPlainFolderNamesAreAccepted) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"caves", true},        {"a b", true},         {"x.y", true},      {"...", true},
        {"", false},            {".", false},          {"..", false},      {"a/b", false},
        {"/", false},           {"a\\b", false},       {"tab\there", false}, {std::string("a\x7f"), false},
        {std::string(1, '\n'), false},
    };
    // Names with spaces or inner dots pass, even three dots; empty, ".", "..", either slash and
    // control characters such as tab, newline and DEL are refused.
    for (const Case& c : cases) EXPECT_EQ(validChapterName(c.name), c.ok) << "\"" << c.name << "\"";
}
