// The live level editor.
#pragma once

#include <vector>

#include "editor/history.h"
#include "level/levelstructs.h"
#include "level/roomtables.h"

enum PageView {
    FileMenu = 0,
    ColourChart,
    LevelObjectives,
    EntityChooser,
    TextChooser,
    RoomAdder,
    PortalMode,
    OtherMode
};

class EditorState {
public:
    bool moveEntities = false;
    bool confirmDelete = false;
    PageView page = FileMenu;
    int selection = 0;
    int newRoomShape = 0;
    int newRoomEdge = 0;
    int currentEdge = 0;
    bool evenPortal = false;
    bool opaquePortal = false;
    // The per-room trace table, sized with the level's other per-room tables.
    std::vector<ConnectionInfo>& roomTrace = roomTraceTable;
    float previewAngle = 0;
    Portal markedPortal;
    // Undo, redo and unsaved edits of the level in memory (editorsafety).
    EditHistory history;

    // The mark names no edge: the next glue does nothing until x is pressed.
    void clearMark() { markedPortal = Portal{-1, -1}; }
    // Clears the mark unless it names an edge of a room the player can reach.
    void dropStaleMark();

    void setPage(PageView p);
    void traceRoom(int room);
    void traceRooms();
    void indexFreeRooms();
    void addRoom(Portal at, int shape, int edge, bool even, bool opaque);
    void addPortal(Portal a, Portal b, bool even, bool opaque);
    void removePortal(Portal p);

    void input(char key);
    void overlay();
    void drawFileMenu();
    void drawColourChart();
    void drawLevelObjectives();
    void drawEntityChooser();
    void drawTextChooser();
    void drawRoomAdder();
    void drawPortalMode();
    void drawOtherMode();
    void drawColourBox();
};

extern EditorState editor;

// Editor part of levelinput: a key press in play (event holds it).
void editorKeyDown();
// Editor part of levelinput: Tab and Escape releases while the editor is enabled.
void editorKeyUp();
