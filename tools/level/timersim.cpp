#include "tools/level/timersim.h"

#include <cmath>
#include <vector>

#include "editor/editor.h"
#include "gameplay/entities.h"
#include "gameplay/lifecycle.h"
#include "gameplay/movement.h"
#include "render/levelprep.h"
#include "level/shapes.h"
#include "shell/playstate.h"

namespace {

enum Outcome { Survived, Caught, WonByDoctor };

const unsigned Forward = 1, Backward = 2, Left = 4, Right = 8;

// How close each chaser may come before the player is caught (or, for a
// doctor, wins), by the rules of the entities; negative when it cannot catch.
float catchDistance(const Entity& e, bool parity) {
    switch (e.type) {
    case 2: case 12: case 14: return e.speed;
    case 4: return parity ? e.speed : -1.0f;  // mirrored, a parity figure never catches
    default: return -1.0f;
    }
}

// One frame of play with the given keys, as the level loop runs it, with the
// catch tests the chasers apply. The editor flag keeps the entity code from
// restarting or finishing anything: this code decides the outcome.
Outcome frame(unsigned keys) {
    PlayerPos& p = level.player;
    p.forward = keys & Forward;
    p.backward = keys & Backward;
    float dx = 0, dy = 0;
    if (p.forward || p.backward) {
        float s = 0.015f / p.scale * (p.forward ? 1.0f : -1.0f);
        dx = cosf(p.angle) * s;
        dy = sinf(p.angle) * s;
        bool inside = CanMove(p.room, p.x + dx, p.y + dy);
        p.lastX = p.x;  // where CanMove left the player: a crossing has moved it
        p.lastY = p.y;
        if (inside) {
            p.x += dx;
            p.y += dy;
        }
    }
    const float turn = 0.06f * (float)(2 * (int)p.parity - 1);
    if (keys & Right) p.angle -= turn;
    if (keys & Left) p.angle += turn;
    Outcome out = Survived;
    for (int i = 0; i < ROOMCOUNT; ++i) {
        Entity& e = level.entityData.entities[i];
        if (e.type == 0) continue;
        if (p.room == i) {
            float d = std::hypot(p.x - e.x, p.y - e.y);
            float reach = catchDistance(e, p.parity);
            if (reach >= 0 && d < reach) out = Caught;
            if ((e.type == 1 || e.type == 15) && d < 2 * e.speed && out != Caught) out = WonByDoctor;
        }
        moveEntity(e, i);
    }
    return out;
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
        if (e.type == 3 || e.type == 5) {
            why = "beams in a timer level are not simulated";
            return false;
        }
    bool oldEdit = editmode, oldEnabled = editorenabled, oldMove = editor.moveEntities;
    editmode = true;  // catches are judged here, not by restarting the level
    editorenabled = false;
    editor.moveEntities = true;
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
                Outcome o = frame(keys);
                if (o == WonByDoctor) break;
                if (o == Caught) {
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
        Outcome o = frame(best);
        if (o == WonByDoctor) break;
        if (o == Caught) {
            why = "the fleeing player is caught after " + std::to_string(f + 1) + " of " +
                  std::to_string(frames) + " frames, in room " + std::to_string(level.player.room);
            ok = false;
        }
    }
    editmode = oldEdit;
    editorenabled = oldEnabled;
    editor.moveEntities = oldMove;
    return ok;
}
