#include "level/objective.h"

Objective objectiveOf(const LevelParams& p) {
    if (p.explore) return ObjExplore;
    if (p.visit) return ObjVisit;
    if (p.mirror) return ObjMirror;
    if (p.timer) return ObjTimer;
    return p.goalRoom != -1 ? ObjText : ObjOther;
}

bool isTextOnlyArea(const LevelParams& p) { return objectiveOf(p) == ObjText; }
