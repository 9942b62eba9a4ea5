#include "editor/editor.h"

#include "gameplay/editorhooks.h"
#include "gameplay/lifecycle.h"
#include "shell/playstate.h"
#include "render/outlines.h"
#include "render/renderer.h"
#include "render/levelprep.h"
#include "level/levelfile.h"
#include "level/shapes.h"

EditorState editor;

namespace {
// While the room or portal page is shown, the renderer marks the selected edge.
int editorMarkedEdge() {
    if (!editmode || (editor.page != RoomAdder && editor.page != PortalMode)) return -1;
    return editor.currentEdge;
}
[[maybe_unused]] const bool edgeMarkInstalled = (markedEdge = editorMarkedEdge, true);

// What a level start resets of the editor. The mark goes too: it named an
// edge of the level that was in memory before.
void levelStarted(bool fromFile) {
    editor.moveEntities = true;
    editor.confirmDelete = false;
    editor.currentEdge = 0;
    editor.evenPortal = true;
    editor.clearMark();
    if (fromFile) editor.history.reset();
}
void edgeEntered(int edge) { editor.currentEdge = edge; }
bool entitiesStopped() { return !editor.moveEntities; }
void customLevelPlayed() { editor.page = FileMenu; }
[[maybe_unused]] const bool playHooksInstalled =
    (editorHooks = {levelStarted, editorKeyDown, editorKeyUp, edgeEntered, entitiesStopped,
                    customLevelPlayed},
     true);
}  // namespace

void EditorState::setPage(PageView p) {
    if (p != page) {
        selection = 0;
        page = p;
    }
}

// Depth first over the portals, with an explicit stack: a chain of rooms may be
// as long as the level has slots.
void EditorState::traceRoom(int room) {
    std::vector<int> stack{room};
    roomTrace[room].reached = true;
    while (!stack.empty()) {
        int r = stack.back();
        stack.pop_back();
        const Room& rm = level.rooms[r];
        for (int i = 0; i < shapesize[rm.shape]; ++i) {
            if (!rm.edgePortal[i]) continue;
            int t = rm.edgeRoom[i];
            if (t < 0 || t >= ROOMCOUNT || roomTrace[t].reached) continue;
            roomTrace[t].reached = true;
            stack.push_back(t);
        }
    }
}

void EditorState::traceRooms() {
    for (int i = 0; i < ROOMCOUNT; ++i) {
        roomTrace[i].reached = false;
        roomTrace[i].freeRoom = -1;
    }
    traceRoom(level.player.room);
    indexFreeRooms();
}

void EditorState::indexFreeRooms() {
    int k = 0;
    for (int j = 0; j < ROOMCOUNT; ++j)
        if (!roomTrace[j].reached) roomTrace[k++].freeRoom = j;
}

// An edge of a room slot of the level in memory, in that room's present shape.
static bool validEdge(const Portal& p) { return p.room < ROOMCOUNT && edgeExists(level, p.room, p.edge); }

void EditorState::addRoom(Portal at, int shape, int edge, bool even, bool opaque) {
    if (!validEdge(at) || shape < 0 || shape >= 32 || edge < 0 || edge >= shapesize[shape]) return;
    traceRooms();
    if (roomTrace[0].freeRoom == -1) {
        roomTrace[0].freeRoom = ROOMCOUNT;
        resizethings(ROOMCOUNT + 10, false);
    }
    Room& from = level.rooms[at.room];
    if (from.edgePortal[at.edge]) return;
    int n = roomTrace[0].freeRoom;
    Room& nr = level.rooms[n];
    for (int j = 0; j < shapesize[shape]; ++j) nr.edgePortal[j] = false;
    from.edgePortal[at.edge] = true;
    from.edgeEven[at.edge] = even;
    from.edgeRoom[at.edge] = n;
    from.edgeEdge[at.edge] = edge;
    from.edgeOpaque[at.edge] = opaque;
    nr.shape = shape;
    nr.edgePortal[edge] = true;
    nr.edgeEven[edge] = even;
    nr.edgeRoom[edge] = at.room;
    nr.edgeEdge[edge] = at.edge;
    nr.edgeOpaque[edge] = opaque;
    level.entityData.entities[n].type = 0;
    // The slot is new to the level: a mark on it named its old shape, and the
    // doors other free rooms kept into edges it no longer has lead nowhere.
    if (markedPortal.room == n) clearMark();
    dropDanglingDoors(level);
    prepareLevel(LevelPrep::Edit);
}

void EditorState::addPortal(Portal a, Portal b, bool even, bool opaque) {
    // a mark left over from a bigger level may name a slot this level lacks
    if (!validEdge(a) || !validEdge(b)) return;
    Room& ra = level.rooms[a.room];
    Room& rb = level.rooms[b.room];
    if (ra.edgePortal[a.edge] || rb.edgePortal[b.edge]) return;
    ra.edgePortal[a.edge] = true;
    ra.edgeEven[a.edge] = even;
    ra.edgeRoom[a.edge] = b.room;
    ra.edgeEdge[a.edge] = b.edge;
    ra.edgeOpaque[a.edge] = opaque;
    rb.edgePortal[b.edge] = true;
    rb.edgeEven[b.edge] = even;
    rb.edgeRoom[b.edge] = a.room;
    rb.edgeEdge[b.edge] = a.edge;
    rb.edgeOpaque[b.edge] = opaque;
    prepareLevel(LevelPrep::Edit);
}

void EditorState::removePortal(Portal p) {
    if (!validEdge(p)) return;
    Room& r = level.rooms[p.room];
    if (!r.edgePortal[p.edge]) return;
    r.edgePortal[p.edge] = false;
    Portal other{r.edgeRoom[p.edge], r.edgeEdge[p.edge]};
    if (validEdge(other)) level.rooms[other.room].edgePortal[other.edge] = false;
    // A mark in a room now cut off names a free slot, which the next added
    // room may take over.
    dropStaleMark();
    prepareLevel(LevelPrep::Edit);
}

void EditorState::dropStaleMark() {
    if (markedPortal.room < 0) return;
    traceRooms();
    if (!validEdge(markedPortal) || !roomTrace[markedPortal.room].reached) clearMark();
}
