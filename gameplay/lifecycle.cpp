#include "gameplay/lifecycle.h"

#include "level/levelstructs.h"
#include "render/shapes.h"

// TODO(gameplay)
bool initlevel() { return false; }
void restartlevel() {}
void finishlevel() {}
void levelmove() {}
void levelinput() {}
bool mirrorTestBeforeCrossing(int, int) { return false; }
void objectiveTestsAfterCrossing() {}
bool isTextOnlyArea() {
    const LevelParams& p = level.params;
    return !p.explore && !p.visit && !p.mirror && !p.timer && p.goalRoom != -1;
}

void countPortals() {
    for (int r = 0; r < ROOMCOUNT; ++r) {
        const Room& room = level.rooms[r];
        int n = shapesize[room.shape], c = 0;
        for (int j = 0; j < n; ++j)
            if (room.edgePortal[j]) ++c;
        level.portalCounts[r] = (float)c;
    }
}
