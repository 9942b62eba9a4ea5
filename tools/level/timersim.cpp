#include "tools/level/timersim.h"

#include <cmath>
#include <vector>

#include "gameplay/entities.h"
#include "level/entitytypes.h"
#include "gameplay/lifecycle.h"
#include "gameplay/movement.h"
#include "render/levelprep.h"
#include "level/shapes.h"
#include "tools/level/headlessplay.h"

namespace {

// How close each chaser may come before the player is caught (or, for a
// doctor, wins), by the rules of the entities; negative when it cannot catch.
float catchDistance(const Entity& e, bool parity) {
    switch (e.type) {
    case Mover: case TableSen: case BigMover: return e.speed;
    case ParityChaser: return parity ? e.speed : -1.0f;  // mirrored, a parity figure never catches
    default: return -1.0f;
    }
}

// How safe the player is now: the smallest gap to a chaser of its room.
float margin() {
    const PlayerPos& p = level.player;
    if (p.room >= (int)level.entityData.entities.size()) return 100;
    const Entity& e = level.entityData.entities[p.room];
    float reach = catchDistance(e, p.parity);
    if (reach < 0) return 100;
    return std::hypot(p.x - e.x, p.y - e.y) - reach;
}

}  // namespace

void prepareLevelForSimulation() {
    // Every table sized again to the rooms read; nothing is drawn here.
    ROOMCOUNT = 0;
    prepareLevelTables(LevelPrep::Start);
    level.player.lastX = level.player.x;
    level.player.lastY = level.player.y;
    level.player.forward = level.player.backward = false;
    level.player.turnLeft = level.player.turnRight = false;
}

bool fleeingPlaySurvives(std::string& why) {
    for (const Entity& e : level.entityData.entities)
        if (e.type == Sentry || e.type == Laser) {
            why = "beams in a timer level are not simulated";
            return false;
        }
    // Played as the game plays it; the simulation counts the frames itself,
    // so the level's own timer is stopped meanwhile.
    const bool oldTimer = level.params.timer;
    level.params.timer = false;
    HeadlessPlay play;
    const unsigned Forward = HoldUp, Backward = HoldDown, Left = HoldLeft, Right = HoldRight;
    const unsigned choices[9] = {Forward, Forward | Left, Forward | Right, Backward, Backward | Left,
                                 Backward | Right, Left, Right, 0};
    const int horizon = 24;
    int frames = level.params.objectiveArg;
    bool ok = true;
    for (int f = 0; f < frames && ok; ++f) {
        PlayerPos savedPlayer = level.player;
        std::vector<Entity> savedEntities = level.entityData.entities;
        unsigned best = 0;
        float bestScore = -1e30f;
        for (unsigned keys : choices) {
            float score = 1e30f;
            for (int k = 0; k < horizon; ++k) {
                FrameOutcome o = play.frame(keys);
                if (o == FrameOutcome::Won) break;
                if (o == FrameOutcome::Caught) {
                    score = -1000.0f + k;
                    break;
                }
                score = std::min(score, margin());
            }
            level.player = savedPlayer;
            level.entityData.entities = savedEntities;
            if (score > bestScore) {
                bestScore = score;
                best = keys;
            }
        }
        FrameOutcome o = play.frame(best);
        if (o == FrameOutcome::Won) break;
        if (o == FrameOutcome::Caught) {
            why = "the fleeing player is caught after " + std::to_string(f + 1) + " of " +
                  std::to_string(frames) + " frames, in room " + std::to_string(level.player.room);
            ok = false;
        }
    }
    level.params.timer = oldTimer;
    return ok;
}
