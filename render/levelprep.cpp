/*
 * Rebuilds what the level in play needs for drawing. The room tables are resized first, then the
 * outline display lists follow them, then the derived tables and outlines are rebuilt.
 */
#include "render/levelprep.h"

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/outlines.h"

void resizethings(int n, bool force) {
    // The outline lists are reallocated only when resizeRoomTables reports that it resized the
    // tables.
    if (resizeRoomTables(n, force)) allocOutlineLists(n);
}

void prepareLevel(LevelPrep how) {
    // The table sizes first, so the outline lists follow them.
    if (how == LevelPrep::Start) resizethings((int)level.rooms.size(), false);
    if (how == LevelPrep::Blank) resizethings(BLANK_ROOMS, true);
    prepareLevelTables(how);
    buildOutlines();
}

void blankLevel(LevelState& l) {
    blankLevelFields(l);
    prepareLevel(LevelPrep::Blank);
}

void prepareLevelForDrawing() {
    prepareLevel(LevelPrep::Start);
    const float* bg = level.colours.background;
    glClearColor(bg[0], bg[1], bg[2], 1);
}
