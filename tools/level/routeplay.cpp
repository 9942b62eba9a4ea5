#include "tools/level/routeplay.h"

#include <cmath>
#include <limits>

#include "gameplay/lifecycle.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "tools/level/headlessplay.h"
#include "tools/level/timersim.h"

namespace {

RoutePoint pointNow(int frame) {
    const PlayerPos& p = level.player;
    return RoutePoint{frame, p.room, p.x, p.y, p.scale, p.parity};
}

// The door a frame's crossing passed: the player now stands on an edge of its
// new room glued back to the room it left; the nearest such edge is the one.
// Returns the edge of the room left, or -1.
int doorPassed(int from) {
    const PlayerPos& p = level.player;
    const Room& to = level.rooms[p.room];
    const int s = to.shape;
    int best = -1;
    float bestGap = std::numeric_limits<float>::max();
    for (int e = 0; e < shapesize[s]; ++e) {
        if (!to.edgePortal[e] || to.edgeRoom[e] != from) continue;
        const float gap = distfromline(shapeX(s, e), shapeY(s, e), shapeX(s, e + 1), shapeY(s, e + 1), p.x, p.y);
        if (gap < bestGap) {
            bestGap = gap;
            best = to.edgeEdge[e];
        }
    }
    return best;
}

// The mirror of the player's room that a step just walked into: of the room's
// mirrors, the one nearest the player. -1 when the room has none.
int mirrorWalkedInto() {
    const PlayerPos& p = level.player;
    const Room& r = level.rooms[p.room];
    const int s = r.shape;
    int best = -1;
    float bestGap = std::numeric_limits<float>::max();
    for (int e = 0; e < shapesize[s]; ++e) {
        if (!r.edgePortal[e] || r.edgeRoom[e] != p.room || r.edgeEdge[e] != e || r.edgeEven[e]) continue;
        const float gap = distfromline(shapeX(s, e), shapeY(s, e), shapeX(s, e + 1), shapeY(s, e + 1), p.x, p.y);
        if (gap < bestGap) {
            bestGap = gap;
            best = e;
        }
    }
    return best;
}

}  // namespace

RoutePlay playRoute(const Route& route) {
    RoutePlay out;
    out.path.push_back(pointNow(0));
    if (isTextOnlyArea()) {
        // Space on the text page finishes it; there is no play.
        out.outcome = RouteOutcome::Won;
        out.textPage = true;
        return out;
    }
    HeadlessPlay play;
    int frame = 0;
    for (const RouteStep& step : route.steps) {
        bool ended = false;
        for (int k = 0; k < step.frames && !ended; ++k) {
            const PlayerPos before = level.player;
            FrameOutcome o = play.frame(step.keys);
            ++frame;
            const PlayerPos& p = level.player;
            // A step carried across a portal leaves lastX/lastY at the new
            // position; a wall leaves the player where it was.
            const bool stepping = step.keys & (HoldUp | HoldDown);
            const bool moved = p.x != before.x || p.y != before.y || p.room != before.room;
            if (stepping && moved && p.lastX == p.x && p.lastY == p.y)
                out.crossings.push_back(RouteCrossing{frame, before.room, doorPassed(before.room), before.scale});
            out.path.push_back(pointNow(frame));
            if (o != FrameOutcome::Played) {
                out.outcome = o == FrameOutcome::Won ? RouteOutcome::Won : RouteOutcome::Caught;
                if (play.entityActed()) out.actingEntity = p.room;
                else if (o == FrameOutcome::Won && stepping && level.params.mirror)
                    out.mirror = RouteCrossing{frame, p.room, mirrorWalkedInto(), p.scale};
                ended = true;
            }
        }
        out.lines.push_back(RouteLineEnd{&step, frame, level.player});
        out.frame = frame;
        if (ended) break;
    }
    return out;
}

RoutePlay playHeld(unsigned keys, int frames) {
    Route r;
    if (frames > 0) {
        RouteStep s;
        s.keys = keys;
        s.frames = frames;
        r.steps.push_back(s);
    }
    RoutePlay play = playRoute(r);
    for (RouteLineEnd& l : play.lines) l.step = nullptr;  // the route lives here only
    return play;
}

LevelStart::LevelStart() { copyStoredFields(level, stored); }

void LevelStart::restore() const {
    copyStoredFields(stored, level);
    prepareLevelForSimulation();
}
