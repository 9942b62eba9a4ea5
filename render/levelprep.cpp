#include "render/levelprep.h"

#include <algorithm>

#include <GL/gl.h>

#include "gameplay/lifecycle.h"
#include "gameplay/scales.h"
#include "level/levelstructs.h"
#include "render/outlines.h"
#include "render/shapes.h"

void markStartRoomExplored() {
    LevelParams& pr = level.params;
    const PlayerPos& p = level.player;
    if (!pr.explore || p.room < 0 || p.room >= ROOMCOUNT) return;
    const int c = getscaleexplore(p.scale), s = p.parity ? 0 : 1;
    auto v = level.visited[p.room];
    if (pr.exploreOrient && pr.exploreScale) {
        pr.exploreBoth = true;
        v[c][s] = true;
        return;
    }
    pr.exploreBoth = false;
    if (pr.exploreScale) {
        v[c][0] = v[c][1] = true;
    } else {
        for (int k = 0; k < 4; ++k) {
            if (pr.exploreOrient) {
                v[k][s] = true;
            } else {
                v[k][0] = v[k][1] = true;
            }
        }
    }
}

void prepareLevelForDrawing() {
    resizethings((int)level.rooms.size(), false);
    countPortals();
    std::fill_n(level.visited.data(), level.visited.num_elements(), false);
    markStartRoomExplored();
    buildRoomRatios();
    buildOutlines();
    const float* bg = level.colours.background;
    glClearColor(bg[0], bg[1], bg[2], 1);
}
