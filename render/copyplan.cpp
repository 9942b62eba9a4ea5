#include "render/copyplan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "level/levelstructs.h"
#include "level/mathstuff.h"
#include "level/shapes.h"
#include "render/boldwalls.h"
#include "render/outlines.h"
#include "render/view.h"

Affine operator*(const Affine& l, const Affine& r) {
    Affine m;
    m.a = l.a * r.a + l.c * r.b;
    m.b = l.b * r.a + l.d * r.b;
    m.c = l.a * r.c + l.c * r.d;
    m.d = l.b * r.c + l.d * r.d;
    m.e = l.a * r.e + l.c * r.f + l.e;
    m.f = l.b * r.e + l.d * r.f + l.f;
    return m;
}

Affine translation(double x, double y) {
    Affine m;
    m.e = x;
    m.f = y;
    return m;
}

Affine rotation(double radians) {
    Affine m;
    m.a = m.d = std::cos(radians);
    m.b = std::sin(radians);
    m.c = -m.b;
    return m;
}

Affine scaling(double sx, double sy) {
    Affine m;
    m.a = sx;
    m.d = sy;
    return m;
}

bool drawableRoom(int r) {
    if (r < 0 || r >= ROOMCOUNT) return false;
    if ((size_t)r >= level.rooms.size() || (size_t)r >= level.entityData.entities.size() ||
        (size_t)r >= level.portalCounts.size() || (size_t)r >= level.roomRatios.shape()[0] ||
        (size_t)r >= level.visited.shape()[0] || r >= lastroomcountallocated)
        return false;
    int k = level.rooms[r].shape;
    return k >= 0 && k < 32;
}

bool edgeOf(int r, int j) { return j >= 0 && j < shapesize[level.rooms[r].shape]; }

namespace {

double radiansOf(float degrees) { return degrees / RAD_TO_DEG; }

// The GL rotations take degrees as floats; the plan turns by the same angles.
float degrees(float radians) { return (float)(radians * RAD_TO_DEG); }

// The room of a portal laid onto the room in front of it, as RenderRoom
// lays it: from the room's coordinates to those of the room in front.
Affine portalTransform(int room, int fromRoom, int edge, int fromEdge, bool even) {
    const int fromShape = level.rooms[fromRoom].shape, shape = level.rooms[room].shape;
    const float p0x = shapeX(fromShape, fromEdge), p0y = shapeY(fromShape, fromEdge);
    const float p1x = shapeX(fromShape, fromEdge + 1), p1y = shapeY(fromShape, fromEdge + 1);
    const float q0x = shapeX(shape, edge), q0y = shapeY(shape, edge);
    const float q1x = shapeX(shape, edge + 1), q1y = shapeY(shape, edge + 1);
    const float aP = atan2f(p1y - p0y, p1x - p0x);
    const float aQ = atan2f(q1y - q0y, q1x - q0x);
    Affine m;
    if (even)
        m = translation(p0x, p0y) * rotation(radiansOf(degrees(aP - aQ + Pi)));
    else
        m = translation(p1x, p1y) * scaling(1, -1) * rotation(radiansOf(degrees(-aQ - aP)));
    const double s = level.roomRatios[fromRoom][fromEdge];
    return m * scaling(s, s) * translation(-q1x, -q1y);
}

// Twice the signed area of each shape, from its vertices (shoelace).
double shapeArea(int k) {
    static double area[32];
    static bool known[32] = {};
    if (!known[k]) {
        double twice = 0;
        for (int j = 0; j < shapesize[k]; ++j)
            twice += (double)shapeX(k, j) * shapeY(k, j + 1) - (double)shapeX(k, j + 1) * shapeY(k, j);
        area[k] = std::fabs(twice) / 2;
        known[k] = true;
    }
    return area[k];
}

struct Box {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    void grow(double by) {
        x0 -= by;
        y0 -= by;
        x1 += by;
        y1 += by;
    }
};

// The widest line drawn in a copy: the heading mark with the head-up display.
const double HEADING_LINE_PIXELS = 5;
// The heading mark reaches its length, and its barbs a third of it beyond.
const double HEADING_REACH = 1.35;
// A copy's draw calls cost as much as filling this many pixels (measured
// with bench_shipped --calibrate: some 3 microseconds a call, some 3.5
// nanoseconds a blended pixel, both cores counted).
const double PIXELS_PER_COPY = 2000;
// Laying out a copy that is not drawn, against drawing one.
const double OFF_SCREEN_WORK = 0.02;

}  // namespace

namespace {

struct Point {
    double x, y;
};

// True when some axis keeps the points, each grown by `margin`, apart from
// the rectangle: the window's axes and the normals of the room's sides (any
// axis that parts them proves they do not meet).
bool apart(const std::vector<Point>& pts, double margin, const Box& rect, const std::vector<Point>& normals) {
    if (pts.empty()) return true;
    auto partedAlong = [&](double nx, double ny) {
        double lo = INFINITY, hi = -INFINITY;
        for (const Point& q : pts) {
            const double d = q.x * nx + q.y * ny;
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        const double centre = (rect.x0 + rect.x1) / 2 * nx + (rect.y0 + rect.y1) / 2 * ny;
        const double half = (rect.x1 - rect.x0) / 2 * std::fabs(nx) + (rect.y1 - rect.y0) / 2 * std::fabs(ny);
        return hi + margin < centre - half || lo - margin > centre + half;
    };
    if (partedAlong(1, 0) || partedAlong(0, 1)) return true;
    for (const Point& n : normals)
        if (partedAlong(n.x, n.y)) return true;
    return false;
}

}  // namespace

bool copyShows(const RoomCopy& c, int w, int h, float* area) {
    const Affine& m = c.toWindow;
    auto place = [&](double x, double y) { return Point{m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f}; };
    const int k = level.rooms[c.room].shape;
    const int n = shapesize[k];
    static std::vector<Point> corners, strokes, normals;
    corners.clear();
    strokes.clear();
    normals.clear();
    Box box;
    for (int j = 0; j < n; ++j) {
        corners.push_back(place(shapeX(k, j), shapeY(k, j)));
        box.add(corners.back().x, corners.back().y);
    }
    for (int j = 0; j < n; ++j) {
        const Point& a = corners[j];
        const Point& b = corners[(j + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len > 0) normals.push_back(Point{(a.y - b.y) / len, (b.x - a.x) / len});
    }
    // How far one unit of the room reaches in the window, at most.
    const double unit = std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
    const double fill = std::fabs(m.a * m.d - m.b * m.c) * shapeArea(k);
    const double clipped = (std::min(box.x1, (double)w) - std::max(box.x0, 0.0)) *
                           (std::min(box.y1, (double)h) - std::max(box.y0, 0.0));
    if (area) *area = (float)std::max(0.0, std::min(fill, clipped));

    // Figures are drawn wherever their kind puts them.
    if (level.entityData.entities[c.room].type != 0) return true;

    // The GL's own rounding of far-out vertices, and a little more.
    const double far = std::max({std::fabs(box.x0), std::fabs(box.x1), std::fabs(box.y0), std::fabs(box.y1)});
    const double slack = 1.0 / 16 + far * 1e-5;
    Box window;
    window.add(0, 0);
    window.add(w, h);

    // The fill covers the pixels whose centres lie in it.
    Box centres;
    centres.add(0.5, 0.5);
    centres.add(w - 0.5, h - 0.5);
    const bool centreInBox = std::ceil(std::max(box.x0 - slack, 0.5) - 0.5) <= std::floor(std::min(box.x1 + slack, w - 0.5) - 0.5) &&
                             std::ceil(std::max(box.y0 - slack, 0.5) - 0.5) <= std::floor(std::min(box.y1 + slack, h - 0.5) - 0.5);
    if (centreInBox && !apart(corners, slack, centres, normals)) return true;

    // Lines reach half their width past their ends and sides, and a pixel more
    // where the rasteriser rounds them.
    const WallStrokes& walls = wallStrokes(c.room);
    if (!walls.empty()) {
        const float relative = c.drawnScale * level.roomRatios[c.fromRoom][c.fromEdge] / level.player.scale;
        const double reach = (BOLDWALLS ? wallPixels(relative) : 1) / 2.0 + 1.5 + slack;
        for (size_t i = 0; i + 1 < walls.lines.size(); i += 2) strokes.push_back(place(walls.lines[i], walls.lines[i + 1]));
        for (size_t i = 0; i + 1 < walls.corners.size(); i += 2)
            strokes.push_back(place(walls.corners[i], walls.corners[i + 1]));
        if (!apart(strokes, reach, window, normals)) return true;
    }
    const PlayerPos& p = level.player;
    if (c.room == p.room && !level.colours.hideReflections) {
        const Point at = place(p.x, p.y);
        const double r = HEADING_REACH * pl_s / p.scale * unit + HEADING_LINE_PIXELS / 2 + 1.5 + slack;
        if (!apart({at}, r, window, {})) return true;
    }
    return false;
}

double copyWork(const RoomCopy& c) {
    if (!c.shows) return OFF_SCREEN_WORK;
    return 1 + c.area / PIXELS_PER_COPY;
}

Affine playerView(int w, int h) {
    const PlayerPos& p = level.player;
    Affine m = translation(w / 2.0, h / 2.0) * scaling(w / 2.0, h / 2.0);
    // As keepAspect squeezes the longer axis.
    if (KEEPASPECT && w > 0 && h > 0 && w != h)
        m = m * (w > h ? scaling((float)h / w, 1) : scaling(1, (float)w / h));
    m = m * scaling(p.scale, p.scale);
    if (!p.parity) m = m * scaling(-1, 1);
    m = m * rotation(radiansOf((float)(-p.angle * RAD_TO_DEG + 90.0)));
    return m * translation(-p.x, -p.y);
}

namespace {

struct Planner {
    CopyPlan& plan;
    int w, h;
    // The transform of each portal, by room and edge, made when first used.
    std::vector<Affine> portal;
    std::vector<bool> portalKnown;

    static constexpr int EDGES = 11;

    const Affine& portalOf(int room, int fromRoom, int edge, int fromEdge, bool even) {
        const size_t i = (size_t)fromRoom * EDGES + fromEdge;
        if (i >= portal.size()) {
            portal.resize((size_t)ROOMCOUNT * EDGES);
            portalKnown.assign(portal.size(), false);
        }
        if (!portalKnown[i]) {
            portal[i] = portalTransform(room, fromRoom, edge, fromEdge, even);
            portalKnown[i] = true;
        }
        return portal[i];
    }

    // RenderRoom's arguments for one copy; false (nothing laid out) where the
    // level names a room or edge that does not exist.
    bool add(int room, int fromRoom, int edge, int fromEdge, bool even, bool side, float budget, float realDepth,
             float drawnScale, const Affine& front) {
        if (!drawableRoom(room) || !drawableRoom(fromRoom) || !edgeOf(room, edge) || !edgeOf(fromRoom, fromEdge))
            return false;
        RoomCopy c{room, fromRoom, edge, fromEdge, even, side, budget, realDepth, drawnScale, {}};
        c.toWindow = front * portalOf(room, fromRoom, edge, fromEdge, even);
        c.shows = copyShows(c, w, h, &c.area);
        plan.copies.push_back(c);
        return true;
    }

    // The copies seen through the portals of copy i, as RenderRoom recurses.
    void expand(int i) {
        const RoomCopy c = plan.copies[i];
        if (!(c.budget >= 1 && MAXREALDEPTH - 1 > c.realDepth)) return;
        const Room& rm = level.rooms[c.room];
        const float childBudget = (c.budget - 1) / (level.portalCounts[c.room] - 0.99f);
        const float scaleHere = level.roomRatios[c.fromRoom][c.fromEdge] * c.drawnScale;
        const int first = (int)plan.copies.size();
        for (int j = shapesize[rm.shape] - 1; j >= 0; --j) {
            if (j == c.edge || !rm.edgePortal[j] || rm.edgeOpaque[j]) continue;
            add(rm.edgeRoom[j], c.room, rm.edgeEdge[j], j, rm.edgeEven[j], rm.edgeEven[j] ? c.side : !c.side,
                childBudget, c.realDepth + 1, scaleHere, c.toWindow);
        }
        plan.copies[i].firstChild = first;
        plan.copies[i].children = (int)plan.copies.size() - first;
    }

    // Keeps what fits of the level of copies from `begin` under the limit,
    // those with the most budget first; true when all of it fits.
    bool fit(int begin, double limit) {
        const int end = (int)plan.copies.size();
        double work = 0;
        for (int i = begin; i < end; ++i) work += copyWork(plan.copies[i]);
        // Without a limit every copy is kept, whatever its work.
        if (!(limit < INFINITY) || plan.work + work <= limit) {
            plan.work += work;
            return true;
        }
        std::vector<int> order(end - begin);
        std::iota(order.begin(), order.end(), begin);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return plan.copies[a].budget > plan.copies[b].budget; });
        size_t kept = 0;
        for (; kept < order.size(); ++kept) {
            const double more = copyWork(plan.copies[order[kept]]);
            if (plan.work + more > limit) break;
            plan.work += more;
        }
        for (size_t i = kept; i < order.size(); ++i) plan.copies[order[i]].dropped = true;
        plan.dropped += (long)(order.size() - kept);
        return false;
    }
};

}  // namespace

void planCopies(CopyPlan& plan, int w, int h, double workLimit) {
    plan.copies.clear();
    plan.levelStart.clear();
    plan.work = 0;
    plan.dropped = 0;
    const PlayerPos& p = level.player;
    if (!drawableRoom(p.room)) return;
    Planner planner{plan, w, h, {}, {}};
    const Affine view = playerView(w, h);
    const Room& rm = level.rooms[p.room];
    // Every portal of the player's own room is looked through, opaque or not.
    for (int i = shapesize[rm.shape] - 1; i >= 0; --i) {
        if (!rm.edgePortal[i]) continue;
        planner.add(rm.edgeRoom[i], p.room, rm.edgeEdge[i], i, rm.edgeEven[i], p.parity != rm.edgeEven[i],
                    MAXDEPTH / level.portalCounts[p.room], 0, p.scale, view);
    }
    int begin = 0;
    while (begin < (int)plan.copies.size()) {
        plan.levelStart.push_back(begin);
        const int end = (int)plan.copies.size();
        if (!planner.fit(begin, workLimit)) break;
        for (int i = begin; i < end; ++i) planner.expand(i);
        begin = end;
    }
}

void markShowingBranches(CopyPlan& plan) {
    for (int i = (int)plan.copies.size() - 1; i >= 0; --i) {
        RoomCopy& c = plan.copies[i];
        bool any = c.shows;
        for (int j = c.firstChild; j >= 0 && j < c.firstChild + c.children; ++j) any = any || plan.copies[j].anyShows;
        c.anyShows = any && !c.dropped;
    }
}
