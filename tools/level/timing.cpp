#include "tools/level/timing.h"

#include <algorithm>
#include <cstdio>

#include "level/entitytypes.h"

bool isMovingThreat(const Entity& e) {
    switch (e.type) {
    case Mover: case TableSen: case BigMover: case ParityChaser: case Laser:
        return true;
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

Route shiftedRoute(const Route& route, size_t index, int change) {
    Route out = route;
    RouteStep& s = out.steps[index];
    if (change >= 0) {
        s.frames += change;
        return out;
    }
    const int lost = std::min(s.frames, -change);
    s.frames -= lost;
    out.steps.back().frames += lost;
    if (s.frames == 0) out.steps.erase(out.steps.begin() + index);
    return out;
}

std::vector<std::string> checkTiming(const Route& route, const RoutePlay& played) {
    std::vector<std::string> problems;
    const LevelStart start;
    for (size_t i = 0; i < played.lines.size() && i < route.steps.size(); ++i) {
        for (int change : {TimingSlack, -TimingSlack}) {
            const RoutePlay p = playRoute(shiftedRoute(route, i, change));
            const int room = level.player.room;
            start.restore();
            if (p.outcome == RouteOutcome::Won) continue;
            const RouteStep& s = route.steps[i];
            char buf[200];
            snprintf(buf, sizeof buf, "timing: room %d: line %d (%s) held %d frames %s is %s at frame %d (%.1f s)",
                     room, s.line, s.text.c_str(), TimingSlack, change > 0 ? "longer" : "shorter",
                     p.outcome == RouteOutcome::Caught ? "caught" : "not won by the route's end", p.frame,
                     p.seconds());
            problems.push_back(buf);
        }
    }
    return problems;
}
