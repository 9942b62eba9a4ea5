/*
 * Picks a level's one objective from its flags in a fixed priority and checks a visit goal against
 * the player. A negative goalOrient or goalScale asks for nothing. An objectiveArg of zero asks
 * for the exact visit size class; a negative one asks for a scale at most
 * invgetscalevisit(goalScale), and a positive one for a scale at least that.
 */
#include "level/objective.h"

#include "level/scales.h"

Objective objectiveOf(const LevelParams& p) {
    if (p.explore) return ObjExplore;
    if (p.visit) return ObjVisit;
    if (p.mirror) return ObjMirror;
    if (p.timer) return ObjTimer;
    return p.goalRoom != -1 ? ObjText : ObjOther;
}

bool isTextOnlyArea(const LevelParams& p) { return objectiveOf(p) == ObjText; }

bool visitSideMet(const LevelParams& p, const PlayerPos& player) {
    return p.goalOrient < 0 || p.goalOrient == (player.parity ? 1 : 0);
}

bool visitSizeMet(const LevelParams& p, const PlayerPos& player) {
    if (p.goalScale < 0) return true;
    if (p.objectiveArg == 0) return getscalevisit(player.scale) == p.goalScale;
    if (p.objectiveArg < 0) return player.scale <= invgetscalevisit(p.goalScale);
    return player.scale >= invgetscalevisit(p.goalScale);
}
