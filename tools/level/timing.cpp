/*
 * Tests how forgiving a route's timing is. Each line it played is shifted TimingSlack frames late,
 * then early, and the shifted route is replayed. The level is restored to its saved start after
 * each replay, and each replay that does not win is reported as a problem. shiftedRoute builds
 * each altered route.
 */
#include "tools/level/timing.h"

#include <algorithm>
#include <cstdio>

#include "level/entitytypes.h"

bool isMovingThreat(const Entity& e) {
    switch (e.type) {
    case Mover: case TableSen: case BigMover: case ParityChaser: case Laser:
        return true;
    // A sentry counts only when its speed is nonzero.
    case Sentry:
        return e.speed != 0;
    default:
        return false;
    }
}

int movingThreatMet(const RoutePlay& play) {
    const std::vector<Entity>& figures = level.entityData.entities;
    for (const RoutePoint& p : play.path)
        if (p.room < (int)figures.size() && isMovingThreat(figures[p.room])) return p.room;
    return -1;
}

bool shiftedRoute(const Route& route, size_t index, int change, Route& out) {
    out = route;
    size_t at = index;
    if (route.steps[index].keys != 0) {
        if (change >= 0) {
            RouteStep pause;
            pause.frames = change;
            pause.line = route.steps[index].line;
            pause.text = "wait " + std::to_string(change);
            out.steps.insert(out.steps.begin() + index, pause);
            return true;
        }
        // Early: the time comes out of the last wait before the move.
        while (at > 0 && route.steps[at - 1].keys != 0) --at;
        if (at == 0) return false;
        --at;
    }
    RouteStep& s = out.steps[at];
    if (change >= 0) {
        s.frames += change;
        return true;
    }
    // Example: a wait of 20 made 10 early becomes 10; a wait of 6 loses all 6, is erased, and the
    // last line gains 6.
    const int lost = std::min(s.frames, -change);
    s.frames -= lost;
    out.steps.back().frames += lost;
    if (s.frames == 0) out.steps.erase(out.steps.begin() + at);
    return true;
}

std::vector<std::string> checkTiming(const Route& route, const RoutePlay& played) {
    std::vector<std::string> problems;
    const LevelStart start;
    for (size_t i = 0; i < played.lines.size() && i < route.steps.size(); ++i) {
        for (int change : {TimingSlack, -TimingSlack}) {
            Route shifted;
            // A move with no wait before it cannot be made early and is skipped.
            if (!shiftedRoute(route, i, change, shifted)) continue;
            const RoutePlay p = playRoute(shifted);
            // Read before restore, which puts the player back at the start.
            const int room = level.player.room;
            start.restore();
            if (p.outcome == RouteOutcome::Won) continue;
            const RouteStep& s = route.steps[i];
            const bool wait = s.keys == 0;
            const std::string how = (wait ? "held " : "begun ") + std::to_string(TimingSlack) + " frames " +
                                    (wait ? (change > 0 ? "longer" : "shorter") : (change > 0 ? "later" : "earlier"));
            char buf[240];
            snprintf(buf, sizeof buf, "timing: room %d: line %d (%s) %s is %s at frame %d (%.1f s)", room, s.line,
                     s.text.c_str(), how.c_str(),
                     p.outcome == RouteOutcome::Caught ? "caught" : "not won by the route's end", p.frame,
                     p.seconds());
            problems.push_back(buf);
        }
    }
    return problems;
}
