/*
 * Plays the level in memory headless and gathers one line per broken rule. checkPlay captures the
 * level once as a LevelStart, plays the route first so its path, crossings and acting entity can
 * feed the acts and readable checks, and restores the start after each later play: standing still,
 * holding Up, random walks and timing. Reachability comes from reachableStates, and colour checks
 * use WCAG contrast. checkChapter works only on summaries of levels already checked, in chapter
 * order.
 */
#include "tools/level/playchecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "gameplay/entities.h"
#include "gameplay/lifecycle.h"
#include "level/entitytypes.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "render/entitydraw.h"
#include "tools/level/headlessplay.h"
#include "tools/level/levelsearch.h"
#include "tools/level/timersim.h"
#include "tools/level/timing.h"

namespace {

// Fixed-point text with the given digits, e.g. number(2.5f, 1) gives "2.5".
std::string number(float v, int digits = 2) {
    char buf[32];
    snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string rgb(const float* c) {
    return "(" + number(c[0]) + ", " + number(c[1]) + ", " + number(c[2]) + ")";
}

std::string roomOf(int r) { return "room " + std::to_string(r) + ": "; }

// An empty type name reads as "the entity".
std::string entityName(const Entity& e) {
    const char* n = entityTypeName(e.type);
    return std::string("the ") + (*n ? n : "entity");
}

std::string when(const RoutePlay& p) {
    return "frame " + std::to_string(p.frame) + " (" + number(p.seconds(), 1) + " s)";
}

// ---- acts ----

// True when the sentry at (cx, cy) of room r can sweep its beam over (x, y):
// nothing of the room's walls stands between, and a beam that does not turn
// only hurts where its first three units are crossed.
bool beamReaches(int r, const Entity& e, float x, float y) {
    // Distance from the sentry to the point: a point 4 units off is out of reach for a sentry with
    // speed 0.
    const float d = length(x - e.x, y - e.y);
    if (e.speed == 0 && d > 3) return false;
    // Stop just short of the point: a point on a wall would meet that wall.
    const float px = e.x + (x - e.x) * 0.999f, py = e.y + (y - e.y) * 0.999f;
    // Each edge of the room's shape is tested against the segment from the sentry; any crossing
    // blocks the beam.
    const int s = level.rooms[r].shape;
    for (int i = 0; i < shapesize[s]; ++i) {
        float mx, my;
        if (lineSegmentIntersection(e.x, e.y, px, py, shapeX(s, i), shapeY(s, i), shapeX(s, i + 1),
                                    shapeY(s, i + 1), mx, my))
            return false;
    }
    return true;
}

void checkEntitiesAct(const RoutePlay* route, std::vector<std::string>& problems) {
    // Each room holds one entity, entities[r], so the loop stops at whichever of the two tables is
    // shorter.
    const ReachGraph g = reachableStates(level);
    for (int r = 0; r < (int)level.rooms.size() && r < (int)level.entityData.entities.size(); ++r) {
        const Entity& e = level.entityData.entities[r];
        if (e.type == Empty) continue;
        const std::string who = roomOf(r) + entityName(e);
        auto problem = [&](const std::string& why) { problems.push_back("acts: " + who + " " + why); };
        // A room is reached when any reachable state stands in it; wins records whether any such
        // state is won through the entity.
        bool reached = false, wins = false;
        for (const ReachNode& n : g.nodes) {
            if (n.room != r) continue;
            reached = true;
            wins = wins || !howEntityWins(level, n).empty();
        }
        // The route reaching the entity's rule (a catch or a win) or entering its room excuses
        // some problems below.
        const bool routeMet = route && route->actingEntity == r;
        bool routeEnters = false;
        if (route)
            for (const RoutePoint& p : route->path) routeEnters = routeEnters || p.room == r;
        switch (e.type) {
        case Doctor: case Mover: case ParityChaser: case TableSen: case BigMover: case BigDoctor: {
            if (!reached) {
                problem("stands in a room the player cannot reach");
                break;
            }
            const float reach = chaserReach(e);
            // Reported only when the entity's reach is no more than chaseStopDistance and the
            // route did not meet it: with reach 0.2 and a stop distance of 0.5 it never closes in
            // enough to act.
            if (reach > chaseStopDistance || routeMet) break;
            const bool doctor = e.type == Doctor || e.type == BigDoctor;
            problem("acts only closer than " + number(reach, 3) + (doctor ? " (twice its speed)" : " (its speed)") +
                    " but stops closing in at " + number(chaseStopDistance) +
                    ", and the route does not walk into it: it can never " + (doctor ? "win" : "catch"));
            break;
        }
        case Sentry: {
            // Order matters: a sentry outside its room is reported before reachability, and a room
            // the route never enters before whether its beam touches the path.
            if (!insideRoom(level, r, e.x, e.y)) {
                problem("stands outside its room: its beam never meets a wall and never hurts");
            } else if (!reached) {
                problem("stands in a room the player cannot reach");
            } else if (route) {
                bool hits = false;
                for (const RoutePoint& p : route->path)
                    hits = hits || (p.room == r && beamReaches(r, e, p.x, p.y));
                if (!routeEnters)
                    problem("is in a room the route never enters: its beam never reaches the player's path");
                else if (!hits)
                    problem(e.speed == 0 ? "does not turn, and the route never passes within its beam's reach"
                                         : "cannot sweep its beam over any point of the route's path in its room");
            } else if (e.speed == 0) {
                problem("does not turn: its beam sweeps nothing");
            }
            break;
        }
        case Laser: {
            if (!reached) {
                problem("stands in a room the player cannot reach");
            } else if (laserReach(e) <= chaseStopDistance) {
                problem("acts only within " + number(laserReach(e), 3) + " (twice its speed) but stops closing in at " +
                        number(chaseStopDistance) + ": it never reaches a player who does not cross it");
            } else if (route && !routeEnters) {
                problem("is in a room the route never enters: it never reaches the player's path");
            }
            break;
        }
        case EndTable: case Bedroom2: case EndFlower:
            // A winning figure passes when any reachable state wins by it or the route won through
            // it.
            if (!wins && !routeMet) problem("can never win the level: no state the player can reach wins by it");
            break;
        default:
            break;  // furniture that only stands there
        }
    }
}

// ---- readable ----

float channel(float c) {
    // sRGB component to linear light: small values scale linearly, the rest follow the 2.4 power
    // curve; 1 maps to 1 and 0 to 0.
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float luminance(const float* c) {
    return 0.2126f * channel(c[0]) + 0.7152f * channel(c[1]) + 0.0722f * channel(c[2]);
}

void checkReadable(const RoutePlay* route, std::vector<std::string>& problems) {
    const ReachGraph g = reachableStates(level);
    // Rooms in any reachable state; anyOdd notes a reachable portal edge whose edgeEven is false,
    // which makes the other side visible.
    std::vector<bool> reached(level.rooms.size(), false);
    bool anyOdd = false;
    for (const ReachNode& n : g.nodes) {
        reached[n.room] = true;
        const Room& rm = level.rooms[n.room];
        for (int j = 0; j < shapesize[rm.shape]; ++j) anyOdd = anyOdd || (rm.edgePortal[j] && !rm.edgeEven[j]);
    }
    // The sides rooms are seen from: the player's own room's, and through an
    // odd portal the other one too. Explored colours show in explore levels only.
    std::vector<bool> sides{!level.player.parity};
    if (anyOdd) sides.push_back(level.player.parity);
    ColourScheme& c = level.colours;
    // Side true takes the Even colours, false the Odd ones; visited colours are added only in
    // explore levels.
    auto fills = [&](bool side) {
        std::vector<std::pair<const char*, const float*>> f;
        if (side) f.push_back({"unreachedEven", c.unreachedEven});
        else f.push_back({"unreachedOdd", c.unreachedOdd});
        if (level.params.explore) {
            if (side) f.push_back({"visitedEven", c.visitedEven});
            else f.push_back({"visitedOdd", c.visitedOdd});
        }
        return f;
    };
    // A failing figure colour on a given fill is reported once, at the first room met, however
    // many rooms repeat it.
    std::set<std::string> said;
    auto judge = [&](int room, const std::string& figure, const float* colour, bool side) {
        for (auto& fill : fills(side)) {
            const float ratio = contrastRatio(colour, fill.second);
            if (ratio >= LeastContrast) continue;
            std::string key = figure + rgb(colour) + fill.first;
            if (!said.insert(key).second) continue;
            problems.push_back("readable: " + roomOf(room) + figure + " " + rgb(colour) + " on the room colour " +
                               fill.first + " " + rgb(fill.second) + " has contrast " + number(ratio) +
                               " (at least " + number(LeastContrast, 0) + ")");
        }
    };
    // The player's mark is judged only in its starting room.
    for (bool side : sides) judge(level.player.room, "the player's mark", c_player, side);
    for (int r = 0; r < (int)level.rooms.size() && r < (int)level.entityData.entities.size(); ++r) {
        // Unreached rooms' entities are never drawn to a player, so their colours go unjudged.
        if (!reached[r]) continue;
        const Entity& e = level.entityData.entities[r];
        for (bool side : sides)
            for (float* colour : entityColours(e, side)) judge(r, entityName(e), colour, side);
    }

    if (!route) return;
    // Each (room, edge) door is judged once; edge -1, where no door was found, is skipped.
    std::set<std::pair<int, int>> doors;
    auto judgeDoor = [&](const RouteCrossing& x, const std::string& what) {
        if (x.edge < 0 || !doors.insert({x.room, x.edge}).second) return;
        const int s = level.rooms[x.room].shape;
        const float w = length(shapeX(s, x.edge + 1) - shapeX(s, x.edge), shapeY(s, x.edge + 1) - shapeY(s, x.edge));
        // An edge 0.1 units long at scale 1 spans 24 pixels and passes; at scale 0.5 it spans 12
        // and is reported.
        const float pixels = w * x.scale * PixelsPerUnit;
        if (pixels < LeastDoorPixels)
            problems.push_back("readable: " + roomOf(x.room) + "edge " + std::to_string(x.edge) + " is " + what + ", " +
                               number(pixels, 1) + " pixels wide in a 640x480 window (at least " +
                               number(LeastDoorPixels, 0) + ")");
    };
    for (const RouteCrossing& x : route->crossings) judgeDoor(x, "a door the route passes");
    judgeDoor(route->mirror, "a mirror the route walks into");
}

// ---- route ----

void checkRoute(const Route& r, const RoutePlay& play, std::vector<std::string>& problems) {
    // A text page passes only with an empty route; a won route adds nothing here.
    if (play.textPage) {
        if (!r.steps.empty())
            problems.push_back("route: a page of text is won by passing it: its route should hold no moves, it holds " +
                               std::to_string(r.steps.size()));
        return;
    }
    // path always holds at least the start point, so back() names the room where play ended.
    const std::string where = roomOf(play.path.back().room);
    if (play.outcome == RouteOutcome::Caught)
        problems.push_back("route: " + where + "caught at " + when(play));
    else if (play.outcome == RouteOutcome::NotWon)
        problems.push_back("route: " + where + "not won by the route's end at " + when(play));
}

}  // namespace

float contrastRatio(const float* a, const float* b) {
    float la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    // Lighter over darker plus 0.05 each, so the ratio runs from 1 (same luminance) to 21 (white
    // on black).
    return (la + 0.05f) / (lb + 0.05f);
}

PlayCheckReport checkPlay(const LevelUnderCheck& in) {
    PlayCheckReport out;
    // Captured before any play; every play below is followed by a restore so the next starts from
    // the same level.
    const LevelStart start;
    out.textPage = isTextOnlyArea();

    if (in.route) {
        out.route = playRoute(*in.route);
        out.routePlayed = true;
        // The route's play shows where things happen; its outcome is judged last.
        start.restore();
    }
    const RoutePlay* route = in.route ? &out.route : nullptr;
    if (!out.textPage) checkEntitiesAct(route, out.problems);

    if (!out.textPage) {
        // In a timer level objectiveArg is the time to survive in frames, and standing still must
        // be caught within it; elsewhere standing still must not win within TryFrames.
        const bool survival = level.params.timer;
        const int time = level.params.objectiveArg;
        const RoutePlay still = playHeld(0, survival ? time : TryFrames);
        const std::string where = roomOf(level.player.room);
        if (survival && still.outcome != RouteOutcome::Caught)
            out.problems.push_back("still: " + where + "a player standing still survives the whole " +
                                   number(time / (float)FramesPerSecond, 1) + " s");
        else if (!survival && still.outcome == RouteOutcome::Won)
            out.problems.push_back("still: " + where + "won by pressing nothing, at " + when(still));
        start.restore();

        // The intro level is meant to be won by holding Up, so it skips both the Up and the
        // random-walk checks.
        if (!in.intro) {
            const RoutePlay up = playHeld(HoldUp, TryFrames);
            if (up.outcome == RouteOutcome::Won)
                out.problems.push_back("up: " + roomOf(level.player.room) + "won by holding Up from the start, at " +
                                       when(up) + " (only a chapter's intro level may be)");
            start.restore();

            out.wander = wanderLevel();
            out.wandered = true;
            // The allowed winning share depends on how many puzzle levels come before this one in
            // the chapter.
            const float limit = wanderLimit(in.puzzlesBefore);
            if (out.wander.share() > limit)
                out.problems.push_back("wander: " + number(100 * out.wander.share(), 1) + "% of " +
                                       std::to_string(out.wander.walks) + " random walks of " +
                                       std::to_string(WanderFrames / FramesPerSecond) + " s win (at most " +
                                       number(100 * limit, 0) + "% " +
                                       (in.puzzlesBefore < 2 ? "on a chapter's first two puzzle levels)"
                                                             : "after a chapter's first two puzzle levels)"));
        }
    }

    if (!out.textPage) checkReadable(route, out.problems);
    if (in.route) checkRoute(*in.route, out.route, out.problems);
    // Timing is checked only for a won route that meets a moving threat, from a freshly restored
    // start.
    if (in.route && !out.textPage && out.route.outcome == RouteOutcome::Won && movingThreatMet(out.route) >= 0) {
        start.restore();
        for (const std::string& p : checkTiming(*in.route, out.route)) out.problems.push_back(p);
    }
    // Leaves the level in memory as it was on entry.
    start.restore();
    return out;
}

std::vector<std::string> checkChapter(const std::vector<ChapterLevel>& levels) {
    std::vector<std::string> problems;
    const ChapterLevel* firstIntro = nullptr;
    const ChapterLevel* before = nullptr;
    for (const ChapterLevel& l : levels) {
        if (l.intro) {
            if (firstIntro)
                problems.push_back(l.path + ": intro: a second intro level in the chapter (the first is " +
                                   firstIntro->path + ")");
            else
                firstIntro = &l;
        }
        // Text pages and levels whose route did not win neither get compared nor become the level
        // compared against.
        if (l.textPage || !l.routeWon) continue;
        // With routes of 30 s then 20 s, the second level is reported; equal lengths pass.
        if (before && l.routeFrames < before->routeFrames)
            problems.push_back(l.path + ": route: won in " + number(l.routeFrames / (float)FramesPerSecond, 1) +
                               " s, shorter than the " + number(before->routeFrames / (float)FramesPerSecond, 1) +
                               " s of " + before->path + " before it");
        before = &l;
    }
    return problems;
}

