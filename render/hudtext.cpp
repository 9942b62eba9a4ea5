#include "render/hudtext.h"

#include <algorithm>

#include "level/objective.h"
#include "level/scales.h"

namespace {

// A handedness: parity true is the world's own, false its mirror image.
const char* handedness(bool parity) { return parity ? "unmirrored" : "mirrored"; }

// The four explore scale classes, smallest first. A scale is how large the
// world is drawn round the player, so the words describe the world: the
// player looks the other way round beside it.
const char* const EXPLORE_SIZES[] = {"tiny", "small", "medium", "large"};

// What the visit size test asks for, in the world sizes the player's own sign shows.
// "At least" compares with the upper end of the goal's range, so it is met
// only from the next size up.
std::string visitSizeGoal(const LevelParams& p) {
    const int r = visitSizeRank(p.goalScale);
    if (p.objectiveArg > 0) return "world size " + std::to_string(std::min(r + 1, 14)) + " or more";
    if (p.objectiveArg < 0) return "world size " + std::to_string(r) + " or less";
    return "world size " + std::to_string(r);
}

}  // namespace

int visitSizeRank(int index) {
    // Rank by size of each index, from getscalevisit's ranges.
    static const int RANK[14] = {4, 7, 9, 11, 12, 13, 14, 8, 10, 5, 6, 1, 2, 3};
    return index >= 0 && index < 14 ? RANK[index] : 14;
}

std::string hudGoalText(const LevelParams& p, int exploreNeeded) {
    switch (objectiveOf(p)) {
    case ObjExplore: {
        // A count of 0 or less is met by the first new room.
        const int needed = std::max(exploreNeeded, 1);
        const int done = std::min(std::max(exploreNeeded - p.exploreCount, 0), needed);
        std::string s = "explore " + std::to_string(done) + " of " + std::to_string(needed);
        if (p.exploreOrient) s += " - each side";
        if (p.exploreScale) s += " - each size";
        return s;
    }
    case ObjVisit: {
        std::string s = "visit the goal room";
        if (p.goalOrient >= 0) s += std::string(" - ") + handedness(p.goalOrient != 0);
        if (p.goalScale >= 0) s += " - " + visitSizeGoal(p);
        return s;
    }
    case ObjMirror:
        return "walk into a mirror";
    case ObjTimer: {
        // Whole seconds left, rounded up: "survive 0 s" only once it is over.
        const int seconds = p.objectiveArg > 0 ? (p.objectiveArg + 29) / 30 : 0;
        return "survive " + std::to_string(seconds) + " s";
    }
    case ObjOther:
        return "find the way out";
    case ObjText:
        break;
    }
    return "";
}

std::string hudPlayerText(const LevelParams& p, const PlayerPos& player) {
    const Objective o = objectiveOf(p);
    const bool side = (o == ObjVisit && p.goalOrient >= 0) || (o == ObjExplore && p.exploreOrient);
    std::string size;
    if (o == ObjVisit && p.goalScale >= 0)
        size = "world size " + std::to_string(visitSizeRank(getscalevisit(player.scale)));
    else if (o == ObjExplore && p.exploreScale)
        size = std::string("world looks ") + EXPLORE_SIZES[getscaleexplore(player.scale)];
    std::string s = side ? std::string("you: ") + handedness(player.parity) : std::string();
    if (side && !size.empty()) s += " - ";
    return s + size;
}
