#include "render/hudtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "level/entitytypes.h"
#include "level/objective.h"
#include "level/scales.h"
#include "level/shapes.h"

namespace {

// A handedness: parity true is the world's own, false its mirror image.
const char* handedness(bool parity) { return parity ? "unmirrored" : "mirrored"; }

// The four explore scale classes, smallest first. A scale is how large the
// world is drawn round the player, so the words describe the world: the
// player looks the other way round beside it.
const char* const EXPLORE_SIZES[] = {"tiny", "small", "medium", "large"};

// A factor with at most one decimal, none from 10 up: "2", "1.5", "12".
std::string factor(float f) {
    if (f >= 9.95f) return std::to_string((int)std::lround(f));
    const int tenths = (int)std::lround(f * 10);
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10) s += "." + std::to_string(tenths % 10);
    return s;
}

// The visit size indices in order of size, and the scale each one ends at
// (the next one starts there); the largest has no end.
const int BY_SIZE[14] = {11, 12, 13, 0, 9, 10, 1, 7, 2, 8, 3, 4, 5, 6};
float sizeEnd(int index) {
    return index == 6 ? std::numeric_limits<float>::infinity() : invgetscalevisit(index);
}
float sizeStart(int index) {
    for (int k = 1; k < 14; ++k)
        if (BY_SIZE[k] == index) return invgetscalevisit(BY_SIZE[k - 1]);
    return 0;
}

bool nearOne(float r) { return r > 0.95f && r < 1.05f; }

// "world ..." for the scales from lo to hi (either may be open: 0 or infinity).
std::string worldBetween(float lo, float hi, float start) {
    const float a = lo / start, b = hi / start;
    if (std::isinf(b)) return "world " + (nearOne(a) ? std::string("as at start") : worldSizeText(a)) + " or larger";
    if (a <= 0) return "world " + (nearOne(b) ? std::string("as at start") : worldSizeText(b)) + " or smaller";
    if (a <= 1.0f && b >= 1.0f) return "world about as at start";
    if (a > 1.0f) return "world " + factor(a) + "x to " + factor(b) + "x larger than at start";
    return "world " + factor(1 / b) + "x to " + factor(1 / a) + "x smaller than at start";
}

// What a figure or piece of furniture of the level asks of the player, for a
// level won through one ("" for kinds that do not end a level well).
std::string figureGoal(const Entity& e) {
    switch (e.type) {
    case Doctor:
    case BigDoctor: return "touch the doctor";
    case ParityChaser: return e.x2 < 5 ? "meet the figure mirrored" : "";
    case EndTable: return "reach the table mirrored";
    case Bedroom2: return "reach the bedroom mirrored";
    case EndFlower: return "reach the flower while the world looks big";
    default: return "";
    }
}

// The rooms of a level that have a figure slot.
size_t figureRooms(const LevelState& l) { return std::min(l.rooms.size(), l.entityData.entities.size()); }

std::string figuresGoal(const LevelState& l) {
    std::vector<std::string> goals;
    for (size_t r = 0; r < figureRooms(l); ++r) {
        std::string g = figureGoal(l.entityData.entities[r]);
        if (!g.empty() && std::find(goals.begin(), goals.end(), g) == goals.end()) goals.push_back(g);
    }
    if (goals.empty()) return "find the way out";
    std::string s = goals[0];
    for (size_t i = 1; i < goals.size(); ++i) s += " or " + goals[i];
    return s;
}

}  // namespace

std::string worldSizeText(float ratio) {
    if (!(ratio > 0) || std::isinf(ratio)) return "as at start";
    if (nearOne(ratio)) return "as at start";
    if (ratio > 1) return factor(ratio) + "x larger than at start";
    return factor(1 / ratio) + "x smaller than at start";
}

int visitSizeRank(int index) {
    // Rank by size of each index, from getscalevisit's ranges.
    static const int RANK[14] = {4, 7, 9, 11, 12, 13, 14, 8, 10, 5, 6, 1, 2, 3};
    return index >= 0 && index < 14 ? RANK[index] : 14;
}

std::string hudGoalText(const LevelState& l, int exploreNeeded) {
    const LevelParams& p = l.params;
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
        // The goal room by what the player can see of it: its number of sides.
        const int sides = p.goalRoom >= 0 && p.goalRoom < (int)l.rooms.size() ? shapeSides(l.rooms[p.goalRoom].shape) : 0;
        std::string s = sides > 0 ? "reach the " + std::to_string(sides) + "-sided room" : "reach the goal room";
        if (p.goalOrient >= 0) s += std::string(" ") + handedness(p.goalOrient != 0);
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
        return figuresGoal(l);
    case ObjText:
        break;
    }
    return "";
}

std::string hudGoalSizeText(const LevelParams& p, float startScale) {
    if (objectiveOf(p) != ObjVisit || p.goalScale < 0 || !(startScale > 0)) return "";
    const float end = invgetscalevisit(p.goalScale);
    // "At least" is met from the end of the goal's range up, "at most" up to it.
    if (p.objectiveArg > 0) return worldBetween(end, std::numeric_limits<float>::infinity(), startScale);
    if (p.objectiveArg < 0) return worldBetween(0, end, startScale);
    return worldBetween(sizeStart(p.goalScale), sizeEnd(p.goalScale), startScale);
}

std::string hudPlayerText(const LevelParams& p, const PlayerPos& player, float startScale) {
    const Objective o = objectiveOf(p);
    const bool side = (o == ObjVisit && p.goalOrient >= 0) || (o == ObjExplore && p.exploreOrient);
    std::string size;
    if (o == ObjVisit && p.goalScale >= 0 && startScale > 0)
        size = "world " + worldSizeText(player.scale / startScale);
    else if (o == ObjExplore && p.exploreScale)
        size = std::string("world looks ") + EXPLORE_SIZES[getscaleexplore(player.scale)];
    std::string s = side ? std::string("you: ") + handedness(player.parity) : std::string("you:");
    if (size.empty()) return side ? s : "";
    return s + (side ? " - " : " ") + size;
}

std::string hudFlowerText(const LevelState& l, const PlayerPos& player) {
    if (objectiveOf(l.params) != ObjOther) return "";
    bool flower = false;
    for (size_t r = 0; r < figureRooms(l); ++r) flower = flower || l.entityData.entities[r].type == EndFlower;
    if (!flower) return "";
    if (player.scale >= FlowerOpenScale) return "you: world big enough";
    if (player.scale >= FlowerOpenScaleNear) return "you: world big enough at the flower's middle";
    return "you: world too small - " + factor(FlowerOpenScaleNear / player.scale) + "x larger needed";
}

std::string hudWrongStateText(const LevelParams& p, const PlayerPos& player, float startScale) {
    if (objectiveOf(p) != ObjVisit || player.room != p.goalRoom) return "";
    std::string missing;
    if (!visitSideMet(p, player)) missing = handedness(p.goalOrient != 0);
    if (!visitSizeMet(p, player)) missing += (missing.empty() ? "" : ", ") + hudGoalSizeText(p, startScale);
    return missing.empty() ? "" : "goal room - come back " + missing;
}
