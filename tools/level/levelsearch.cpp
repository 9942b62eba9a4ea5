/*
 * Checks a level without playing it, by searching the states a player can reach. reachableStates
 * walks portal crossings breadth first, and each state is a room, a handedness and a scale. Every
 * node records its parent and the edge it came through, so routeTo can rebuild the path to it.
 * checkLevel first tests structure: rooms, shapes, two-sided portals, entities, prelude text and
 * music. It stops there if anything is wrong. Otherwise it builds the graph once and tests the
 * objective against it with visitWins, exploreUnit, mirrorEdge or howEntityWins.
 */
#include "tools/level/levelsearch.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "gameplay/entities.h"
#include "level/entitytypes.h"
#include "level/scales.h"
#include "level/shapes.h"
#include "level/tracks.h"

namespace {

bool validRoom(const LevelState& l, int r) { return r >= 0 && r < (int)l.rooms.size(); }
// Shapes are numbered 0 to 31.
bool validShape(int s) { return s >= 0 && s < 32; }
// The room's shape must already be valid, since it indexes shapesize directly.
int edgesOf(const LevelState& l, int r) { return shapesize[l.rooms[r].shape]; }

// States closer in size than 1/256 of an octave are the same state.
std::tuple<int, bool, long> stateKey(int room, bool parity, float scale) {
    // Scales are compared on a log scale. For example, 0.2 gives log2 -2.3219, times 256 is
    // -594.4, which rounds to -594; 0.2002 also gives -594, while 0.4 gives -338. Float drift from
    // multiplying around a loop of portals therefore maps back to a seen key, and the search ends.
    return std::make_tuple(room, parity, std::lround(std::log2((double)scale) * 256.0));
}

// Accepts only lower-case letters, digits, space and the punctuation listed, including '*'. An
// empty string passes.
bool drawable(const std::string& s) {
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '?' ||
                  c == ',' || c == '.' || c == ';' || c == '!' || c == ':' || c == '-' || c == '\'' ||
                  c == '*';
        if (!ok) return false;
    }
    return true;
}

// The crossing from a state through edge j, as the movement code carries it out.
bool crossing(const LevelState& l, const ReachNode& from, int j, ReachNode& to) {
    const Room& rm = l.rooms[from.room];
    // An edge that is not a portal is a wall.
    if (!rm.edgePortal[j]) return false;
    int t = rm.edgeRoom[j];
    if (!validRoom(l, t)) return false;
    to.room = t;
    // An odd portal flips handedness and an even one keeps it.
    to.parity = rm.edgeEven[j] ? from.parity : !from.parity;
    to.scale = from.scale * crossingRatio(l, from.room, j);
    return true;
}

}  // namespace

// The ratio of edge j's length in room r to the length of the edge it is glued to, taken as the
// square root of the ratio of squared lengths. An edge of length 2 glued to one of length 1 gives
// sqrt(4/1) = 2, so the scale doubles on crossing. edgeRoom[j] must name a valid room.
float crossingRatio(const LevelState& l, int r, int j) {
    const Room& room = l.rooms[r];
    int s = room.shape, t = l.rooms[room.edgeRoom[j]].shape, e = room.edgeEdge[j];
    float ax = shapeX(s, j), ay = shapeY(s, j), bx = shapeX(s, j + 1), by = shapeY(s, j + 1);
    float px = shapeX(t, e), py = shapeY(t, e), qx = shapeX(t, e + 1), qy = shapeY(t, e + 1);
    float ab = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    float pq = (qx - px) * (qx - px) + (qy - py) * (qy - py);
    return sqrtf(ab / pq);
}

// The point counts as inside when the segment from the room's origin to it meets no edge. The
// bounds are inclusive, so a point lying exactly on an edge counts as outside.
bool insideRoom(const LevelState& l, int r, float x, float y) {
    int s = l.rooms[r].shape, n = shapesize[s];
    for (int i = 0; i < n; ++i) {
        float ax = shapeX(s, i), ay = shapeY(s, i), bx = shapeX(s, i + 1), by = shapeY(s, i + 1);
        // does the segment origin -> (x, y) meet edge A B?
        float d = x * (by - ay) - y * (bx - ax);
        // Parallel segments, including collinear ones that overlap, never count as meeting.
        if (d == 0) continue;
        float t = (ax * (by - ay) - ay * (bx - ax)) / d;  // along origin -> p
        float u = (ax * y - ay * x) / d;                  // along A -> B
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return false;
    }
    return true;
}

// g.nodes is both the result and the queue: index i walks it while crossings append new states
// behind it.
ReachGraph reachableStates(const LevelState& l, const ReachNode& start, int limit) {
    ReachGraph g;
    // An invalid start gives a graph with no nodes at all, not even nodes[0].
    if (!validRoom(l, start.room)) return g;
    std::set<std::tuple<int, bool, long>> seen;
    g.nodes.push_back(start);
    g.nodes[0].parent = -1;
    // The start's key is entered first, so returning to the start is never a new state.
    seen.insert(stateKey(start.room, start.parity, start.scale));
    const LevelParams& q = l.params;
    // Under nomove the graph holds the start alone, and the mirror objective is tested on that
    // room only.
    if (q.mirror && q.objectiveArg == 5) return g;  // "nomove": no portal can be crossed
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        ReachNode cur = g.nodes[i];
        const Room& rm = l.rooms[cur.room];
        for (int j = 0; j < edgesOf(l, cur.room); ++j) {
            // A mirror is an odd portal glued to its own edge, the same test mirrorEdge makes.
            if (q.mirror && rm.edgePortal[j] && !rm.edgeEven[j] && rm.edgeRoom[j] == cur.room &&
                rm.edgeEdge[j] == j)
                continue;  // walking into a mirror ends the level
            ReachNode next;
            if (!crossing(l, cur, j, next)) continue;
            // Written as a negated range test so that a NaN scale is also dropped.
            if (!(next.scale >= kSmallestPlayableScale && next.scale <= kLargestPlayableScale)) continue;
            // Repeated states are dropped before the limit test, so revisiting a state never trips
            // the limit.
            if (!seen.insert(stateKey(next.room, next.parity, next.scale)).second) continue;
            // Hitting the limit returns at once and leaves the rest of the queue unexplored. With
            // limit 1, the first new state found ends the search.
            if ((int)g.nodes.size() >= limit) {
                g.truncated = true;
                return g;
            }
            next.parent = (int)i;
            next.viaEdge = j;
            g.nodes.push_back(next);
        }
    }
    return g;
}

ReachGraph reachableStates(const LevelState& l) {
    ReachNode s;
    s.room = l.player.room;
    s.parity = l.player.parity;
    s.scale = l.player.scale;
    return reachableStates(l, s);
}

// Follows parent links back to the start, prepending each (parent room, edge). Node 0 gives an
// empty route. node must index g.nodes.
std::vector<Portal> routeTo(const ReachGraph& g, int node) {
    std::vector<Portal> route;
    while (node > 0) {
        const ReachNode& n = g.nodes[node];
        route.insert(route.begin(), Portal{g.nodes[n.parent].room, n.viaEdge});
        node = n.parent;
    }
    return route;
}

// goalOrient is -1 for any handedness, 1 for normal (parity true) and 0 for mirrored. goalScale -1
// accepts any size. objectiveArg 0 asks for the exact size class, a negative value asks for at
// most the class's scale, and a positive one for at least it.
bool visitWins(const LevelParams& q, int room, bool parity, float scale) {
    if (room != q.goalRoom) return false;
    if (q.goalOrient >= 0 && q.goalOrient != (parity ? 1 : 0)) return false;
    if (q.goalScale < 0) return true;
    if (q.objectiveArg == 0) return getscalevisit(scale) == q.goalScale;
    if (q.objectiveArg < 0) return scale <= invgetscalevisit(q.goalScale);
    return scale >= invgetscalevisit(q.goalScale);
}

// Packs room, size class and side into one number, with side 0 when orientation is ignored and
// otherwise 1 for normal and 2 for mirrored. For example, room 3, class 2, mirrored, with both
// switches on, gives 48 + 8 + 2 = 58.
long exploreUnit(const LevelParams& q, int room, bool parity, float scale) {
    long cls = q.exploreScale ? getscaleexplore(scale) : 0;
    long side = q.exploreOrient ? (parity ? 0 : 1) + 1 : 0;
    return (long)room * 16 + cls * 4 + side;
}

// Returns the first mirror edge of the room, or -1 when it has none.
int mirrorEdge(const LevelState& l, int r) {
    const Room& rm = l.rooms[r];
    for (int j = 0; j < edgesOf(l, r); ++j)
        if (rm.edgePortal[j] && !rm.edgeEven[j] && rm.edgeRoom[j] == r && rm.edgeEdge[j] == j) return j;
    return -1;
}

std::string howEntityWins(const LevelState& l, const ReachNode& n) {
    // Entities are indexed by room, so a room beyond the entity list has none.
    if (n.room < 0 || n.room >= (int)l.entityData.entities.size()) return "";
    const Entity& e = l.entityData.entities[n.room];
    switch (e.type) {
    case Doctor:
    case BigDoctor:
        // A doctor wins only when its speed is positive.
        return e.speed > 0 ? "a doctor" : "";
    case ParityChaser:
        // A parity figure wins only for a mirrored player (parity false) and a positive speed.
        return parityFigureWinsMirrored(e) && !n.parity && e.speed > 0 ? "a parity figure met mirrored" : "";
    case EndTable:
    case Bedroom2: {
        // some point of the room (its origin or a vertex) near enough
        int s = l.rooms[n.room].shape;
        // Tries the origin first, then each vertex, and stops at the first point that wins.
        bool wins = furnitureWinsAt(e, 0, 0, n.scale, n.parity);
        for (int k = 0; k < shapesize[s] && !wins; ++k)
            wins = furnitureWinsAt(e, shapeX(s, k), shapeY(s, k), n.scale, n.parity);
        if (!wins) return "";
        return e.type == EndTable ? "the table, mirrored" : "the bedroom, mirrored";
    }
    case EndFlower:
        // anywhere away from the flower, or beside it when it stands in the room
        if (furnitureWinsAt(e, e.x + 1, e.y, n.scale, n.parity) ||
            (insideRoom(l, n.room, e.x, e.y) && furnitureWinsAt(e, e.x, e.y, n.scale, n.parity)))
            return "the flower, grown large";
        return "";
    default:
        return "";
    }
}

// Problems are collected in order. Structural faults that would make later steps index out of
// range end the check at once.
std::vector<std::string> checkLevel(const LevelState& l, std::string* summary) {
    std::vector<std::string> bad;
    auto problem = [&](const std::string& s) { bad.push_back(s); };
    const PlayerPos& p = l.player;
    const LevelParams& q = l.params;

    // Structure.
    if (l.rooms.empty()) {
        problem("the level has no rooms");
        return bad;
    }
    // A bad shape stops the check here, because edgesOf would index shapesize with it.
    for (size_t r = 0; r < l.rooms.size(); ++r)
        if (!validShape(l.rooms[r].shape)) {
            problem("room " + std::to_string(r) + " has no valid shape");
            return bad;
        }
    if (!validRoom(l, p.room)) {
        problem("the player starts in a room the level does not have");
        return bad;
    }
    // Negated tests so that NaN is reported too.
    if (!(p.scale > 0) || !std::isfinite(p.scale)) problem("the player's start scale is not positive");
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !insideRoom(l, p.room, p.x, p.y))
        problem("the player starts outside its room");
    if (l.entityData.entities.size() < l.rooms.size()) problem("fewer entities than rooms");

    // Portals among the rooms the player can reach: two-sided, flags alike.
    std::vector<bool> reached(l.rooms.size(), false);
    std::vector<int> stack{p.room};
    reached[p.room] = true;
    while (!stack.empty()) {
        int r = stack.back();
        stack.pop_back();
        const Room& rm = l.rooms[r];
        for (int j = 0; j < edgesOf(l, r); ++j) {
            if (!rm.edgePortal[j]) continue;
            std::string here = "edge " + std::to_string(j) + " of room " + std::to_string(r);
            int t = rm.edgeRoom[j], e = rm.edgeEdge[j];
            // A portal leading nowhere is reported and not followed.
            if (!validRoom(l, t) || e < 0 || e >= edgesOf(l, t)) {
                problem(here + " leads to an edge that does not exist");
                continue;
            }
            const Room& tm = l.rooms[t];
            // A portal glued one way only is reported without the flag comparison. In both cases
            // the target room is still explored.
            if (!tm.edgePortal[e] || tm.edgeRoom[e] != r || tm.edgeEdge[e] != j)
                problem(here + " is glued one way only");
            else if (tm.edgeEven[e] != rm.edgeEven[j] || tm.edgeOpaque[e] != rm.edgeOpaque[j])
                problem(here + " and its other side disagree on even/odd or opaque/trans");
            if (!reached[t]) {
                reached[t] = true;
                stack.push_back(t);
            }
        }
    }
    // Covers only rooms that have both a room and an entity.
    for (size_t r = 0; r < l.entityData.entities.size() && r < l.rooms.size(); ++r) {
        const Entity& e = l.entityData.entities[r];
        if (e.type < 0 || e.type > 15) problem("entity " + std::to_string(r) + " has an unknown type");
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.speed))
            problem("entity " + std::to_string(r) + " has a position or speed that is not a number");
    }

    // Prelude and music.
    if (l.text.empty()) problem("the prelude text is empty");
    // 176 characters is 11 lines of 16.
    if (l.text.size() > 176) problem("the prelude text is longer than 176 characters");
    if (!drawable(l.text)) problem("the prelude text holds characters the font cannot draw");
    if (!isShippedLevelTrack(q.music))
        problem("the level names no music track from " + std::to_string(FIRST_LEVEL_TRACK) + " to " +
                std::to_string(LAST_LEVEL_TRACK));
    // The objective checks run only on a structurally sound level, since they index rooms and
    // edges without further checks.
    if (!bad.empty()) return bad;

    // The objective.
    int flags = q.explore + q.visit + q.mirror + q.timer;
    if (flags > 1) problem("more than one objective is set");
    // Built once and shared by every objective branch below.
    ReachGraph g = reachableStates(l);
    std::string result;
    if (q.visit) {
        if (!validRoom(l, q.goalRoom)) {
            problem("the goal room does not exist");
        } else {
            int wins = -1, winEdge = -1;
            // Nodes are scanned in breadth-first order, so the winning crossing found has the
            // fewest crossings before it. Only crossings are tested, so a start already in the
            // goal room does not win.
            for (size_t i = 0; i < g.nodes.size() && wins < 0; ++i) {
                const Room& rm = l.rooms[g.nodes[i].room];
                for (int j = 0; j < edgesOf(l, g.nodes[i].room); ++j) {
                    ReachNode next;
                    if (!crossing(l, g.nodes[i], j, next)) continue;
                    // When the mirror flag is also set, odd edges that lead back into the same
                    // room are skipped.
                    if (q.mirror && !rm.edgeEven[j] && rm.edgeRoom[j] == g.nodes[i].room) continue;
                    if (visitWins(q, next.room, next.parity, next.scale)) {
                        wins = (int)i;
                        winEdge = j;
                        break;
                    }
                }
            }
            if (wins < 0)
                problem("the goal room cannot be entered in the required handedness and size");
            else
                result = "visit: goal entered after " + std::to_string(routeTo(g, wins).size() + 1) +
                         " crossings (last through edge " + std::to_string(winEdge) + ")";
        }
    } else if (q.explore) {
        std::set<long> units;
        for (const ReachNode& n : g.nodes) units.insert(exploreUnit(q, n.room, n.parity, n.scale));
        // For example, a start plus three further distinct units gives fresh = 3.
        long fresh = (long)units.size() - 1;  // the start counts as explored
        // A count below 1 is treated as 1.
        long need = q.exploreCount < 1 ? 1 : q.exploreCount;
        if (fresh < need)
            problem("only " + std::to_string(fresh) + " rooms can be newly explored, " +
                    std::to_string(need) + " are needed");
        else
            result = "explore: " + std::to_string(fresh) + " rooms to explore, " +
                     std::to_string(need) + " needed";
    } else if (q.mirror) {
        int found = -1;
        // Finds the first reached room with a mirror.
        for (const ReachNode& n : g.nodes)
            if (mirrorEdge(l, n.room) >= 0) {
                found = n.room;
                break;
            }
        if (found < 0)
            problem(q.objectiveArg == 5 ? "the start room has no mirror (nothing may be crossed)"
                                        : "no mirror can be reached");
        else
            result = "mirror: a mirror in room " + std::to_string(found);
    } else if (q.timer) {
        // objectiveArg holds the timer in frames.
        if (q.objectiveArg < 1) problem("the timer has no time to run");
        else result = "timer: " + std::to_string(q.objectiveArg) + " frames to survive";
    } else if (q.goalRoom != -1) {
        result = "text only: finished from the interlude";
    } else {
        // "Other goal": only an entity can win. Look for one in a state that wins.
        std::string how;
        // Reports the first reachable state whose room's entity can win.
        for (const ReachNode& n : g.nodes) {
            how = howEntityWins(l, n);
            if (!how.empty()) {
                how += " in room " + std::to_string(n.room);
                break;
            }
        }
        if (how.empty()) problem("no entity that wins can be reached in a state that wins");
        else result = "other goal: won by " + how;
    }
    // Appended even when a problem was reported, in which case the result text is otherwise empty.
    if (g.truncated) result += " (search stopped at its state limit)";
    if (summary) *summary = result + "; " + std::to_string(g.nodes.size()) + " states";
    return bad;
}
