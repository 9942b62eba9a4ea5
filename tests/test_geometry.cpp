// Plane geometry helpers: edge rules, exact constants, degenerate inputs.
#include <cmath>

#include <gtest/gtest.h>

#include "level/mathstuff.h"

// Exact equality, not a tolerance: each constant must match its literal bit for bit, Pi must be
// the float that M_PI rounds to, and RAD_TO_DEG is compared as a double.
TEST(Geometry, Constants) {
    EXPECT_EQ(Pi, 3.1415927f);
    EXPECT_EQ(Pi, (float)M_PI);
    EXPECT_EQ(pspeed, 0.015f);
    EXPECT_EQ(pl_s, 0.1f);
    EXPECT_EQ(E, 9.0f);
    EXPECT_EQ(EE, 10.0f);
    EXPECT_EQ(RAD_TO_DEG, 57.29577791868205);
}

TEST(Geometry, LengthsAndParity) {
    EXPECT_EQ(lengthsq(3, 4), 25.0f);
    EXPECT_EQ(length(3, 4), 5.0f);
    EXPECT_EQ(length(0, 0), 0.0f);
    // The sign comes from the cross product ux*vy - uy*vx. In the first case 1*1 - 0*0 = 1 gives
    // -1, and in the second 0*0 - 1*1 = -1 gives 1. A zero product, whether parallel or
    // degenerate, also gives 1, so only a strictly positive product yields -1.
    struct Case {
        float ux, uy, vx, vy;
        int expected;
    } cases[] = {
        {1, 0, 0, 1, -1},  // counter-clockwise turn
        {0, 1, 1, 0, 1},   // clockwise turn
        {1, 0, 2, 0, 1},   // parallel: zero product
        {1, 1, -1, -1, 1}, // opposite
        {0, 0, 0, 0, 1},   // degenerate
    };
    for (const Case& c : cases)
        EXPECT_EQ(parity(c.ux, c.uy, c.vx, c.vy), c.expected) << c.ux << "," << c.uy << " x " << c.vx << "," << c.vy;
}

TEST(Geometry, AnglesAreNotWrapped) {
    // The one-argument angle is the negated atan2 of (y, x), which is why angle(1, 0) comes out as
    // negative zero.
    EXPECT_EQ(angle(1.0f, 0.0f), 0.0f);
    EXPECT_TRUE(std::signbit(angle(1.0f, 0.0f)));  // -0.0
    EXPECT_EQ(angle(0.0f, 1.0f), -atan2f(1, 0));
    EXPECT_FLOAT_EQ(angle(0.0f, 1.0f), -(float)M_PI / 2);
    EXPECT_FLOAT_EQ(angle(-1.0f, 0.0f), -(float)M_PI);

    // The two-point form is the plain difference atan2(y2, x2) - atan2(y1, x1), left unwrapped.
    // From (-1,-1) at -3pi/4 to (-1,1) at 3pi/4 it gives 3pi/2, not -pi/2.
    struct Case {
        float x1, y1, x2, y2, expected;
    } cases[] = {
        {1, 0, -1, 0, (float)M_PI},
        {-1, -1, -1, 1, 3 * (float)M_PI / 2},  // not wrapped to -pi/2
        {-1, 1, -1, -1, -3 * (float)M_PI / 2},
        {1, 0, 0, 1, (float)M_PI / 2},
        {0, 1, 1, 0, -(float)M_PI / 2},
        {2, 2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        float a = angle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_FLOAT_EQ(a, c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        // Exact equality pins the order of operations, not just a value within float tolerance.
        EXPECT_EQ(a, atan2f(c.y2, c.x2) - atan2f(c.y1, c.x1));
    }
}

TEST(Geometry, TriangleIntersectIsStrictAndTestsOnlyEndPoints) {
    // Triangle A (0,0), B (4,0), T (0,4).
    struct Case {
        const char* name;
        float px, py, qx, qy;
        int expected;
    } cases[] = {
        {"P inside", 1, 1, 10, 10, 1},
        {"Q inside", 10, 10, 1, 1, 1},
        {"both outside", -1, -1, 10, 10, 0},
        {"P on edge AB", 2, 0, 10, 10, 0},
        {"P on edge BT", 2, 2, 10, 10, 0},
        {"P on edge AT", 0, 2, 10, 10, 0},
        {"P at a corner", 4, 0, 10, 10, 0},
        {"segment through, ends outside", -1, 1, 5, 1, 0},
        {"just inside", 0.001f, 0.001f, 10, 10, 1},
    };
    // Only the two end points are tested, and strictly: a point on an edge or a corner counts as
    // outside. A segment passing right through the triangle with both ends outside gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(triangleintersect(0, 0, 4, 0, 0, 4, c.px, c.py, c.qx, c.qy), c.expected) << c.name;
    // Clockwise winding gives the same answers.
    EXPECT_EQ(triangleintersect(0, 0, 0, 4, 4, 0, 1, 1, 10, 10), 1);
    // A degenerate triangle has no inside.
    EXPECT_EQ(triangleintersect(0, 0, 1, 1, 2, 2, 1, 1, 0.5f, 0.5f), 0);
    EXPECT_EQ(triangleintersect(1, 1, 1, 1, 1, 1, 1, 1, 1, 1), 0);
}

TEST(Geometry, MidpointRatioAndClosestPoint) {
    struct Case {
        float px, py, t, cx, cy;
    } cases[] = {
        {0, 0, 0, 0, 0},       // at A
        {2, 0, 1, 2, 0},       // at B
        {1, 5, 0.5f, 1, 0},    // beside the middle
        {3, -1, 1.5f, 3, 0},   // beyond B
        {-1, 2, -0.5f, -1, 0}, // before A
    };
    // MidpointRatio places the projection of P on line AB as a fraction, 0 at A and 1 at B,
    // without clamping, so (3,-1) gives 1.5. closest_point also lands on the infinite line, at
    // (3,0) beyond B, and overwrites the 99s in every case.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MidpointRatio(0, 0, 2, 0, c.px, c.py), c.t) << c.px << "," << c.py;
        float x = 99, y = 99;
        closest_point(0, 0, 2, 0, c.px, c.py, x, y);
        EXPECT_FLOAT_EQ(x, c.cx);
        EXPECT_FLOAT_EQ(y, c.cy);
    }
    // The difference-of-squares form, operation for operation.
    const float ax = 0.3f, ay = -0.7f, bx = 1.9f, by = 0.45f, px = 0.77f, py = 0.13f;
    float pa = (px - ax) * (px - ax) + (py - ay) * (py - ay);
    float pb = (px - bx) * (px - bx) + (py - by) * (py - by);
    float ab = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    // The ratio is ((|PA|^2 - |PB|^2) / |AB|^2 + 1) / 2. With A (0,0), B (2,0) and P (1,5), both
    // squares are 26, so t = (0/4 + 1) * 0.5 = 0.5. Exact equality holds the code to this float
    // evaluation.
    EXPECT_EQ(MidpointRatio(ax, ay, bx, by, px, py), ((pa - pb) / ab + 1.0f) * 0.5f);
    // Degenerate AB: defined values, no division by zero.
    EXPECT_EQ(MidpointRatio(1, 1, 1, 1, 3, 3), 0.0f);
    float x = 0, y = 0;
    closest_point(1, 2, 1, 2, 5, 5, x, y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
}

TEST(Geometry, DistanceToASegment) {
    struct Case {
        const char* name;
        float px, py, distsq;
    } cases[] = {
        {"beside", 1, 2, 4},
        {"beyond B", 5, 4, 9 + 16},
        {"before A", -3, 0, 9},
        {"on the segment", 1.5f, 0, 0},
        {"level with A", 0, -3, 9},
        {"level with B", 2, 1, 1},
    };
    // Unlike closest_point, the distance is clamped to the segment's ends. (5,4), beyond B (2,0),
    // is 3 by 4 away, giving 25 squared, and (-3,0), before A, gives 9.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(distfromlinesq(0, 0, 2, 0, c.px, c.py), c.distsq) << c.name;
        EXPECT_FLOAT_EQ(distfromline(0, 0, 2, 0, c.px, c.py), std::sqrt(c.distsq)) << c.name;
    }
    // A zero-length segment measures to its point.
    EXPECT_EQ(distfromlinesq(1, 1, 1, 1, 4, 5), 25.0f);
    EXPECT_EQ(distfromline(1, 1, 1, 1, 4, 5), 5.0f);
}

// Touching end points count asymmetrically: an end on the line counts only when the other end lies
// right of AB (-y). So P on the line with Q left gives 0, as do both ends on the line. Crossings
// exactly at A or B count; those beyond either end do not.
TEST(Geometry, SegmentsIntersectSideRules) {
    // AB = (0,0)-(1,0); left of it is +y.
    struct Case {
        const char* name;
        float px, py, qx, qy;
        int expected;
        float x;  // crossing point on AB when expected is 1
    } cases[] = {
        {"P on the line, Q right", 0.5f, 0, 0.5f, -1, 1, 0.5f},
        {"P on the line, Q left", 0.5f, 0, 0.5f, 1, 0, 0},
        {"Q on the line, P right", 0.5f, -1, 0.5f, 0, 1, 0.5f},
        {"both on the line", 0.2f, 0, 0.8f, 0, 0, 0},
        {"clean crossing", 0.25f, 1, 0.75f, -1, 1, 0.5f},
        {"crossing at A", 0, 1, 0, -1, 1, 0},
        {"crossing at B", 1, 1, 1, -1, 1, 1},
        {"crossing beyond B", 1.5f, 1, 1.5f, -1, 0, 0},
        {"crossing before A", -0.1f, 1, -0.1f, -1, 0, 0},
        {"both left", 0.2f, 1, 0.8f, 2, 0, 0},
        {"both right", 0.2f, -1, 0.8f, -2, 0, 0},
        {"slanted", -1, 2, 2, -1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(segmentsIntersect(0, 0, 1, 0, c.px, c.py, c.qx, c.qy), c.expected) << c.name;
        float x = 42, y = 42;
        EXPECT_EQ(lineSegmentIntersection(0, 0, 1, 0, c.px, c.py, c.qx, c.qy, x, y), c.expected) << c.name;
        // With no crossing, lineSegmentIntersection must leave x and y as they were, so callers
        // cannot read a point from a 0 result.
        if (c.expected) {
            EXPECT_FLOAT_EQ(x, c.x) << c.name;
            EXPECT_FLOAT_EQ(y, 0) << c.name;
        } else {
            EXPECT_EQ(x, 42) << c.name;  // outputs untouched
            EXPECT_EQ(y, 42) << c.name;
        }
    }
}

TEST(Geometry, SegmentsIntersectOnALongSlantedEdge) {
    // AB = (7,11)-(7,-12), an edge of shape 16; from the origin outwards crosses it.
    float x = 0, y = 0;
    // The edge is the vertical line x = 7. The segment from the origin to (14,2) meets it halfway,
    // at (7,1), while the one ending at x = 6.9 stops short and gives 0.
    EXPECT_EQ(lineSegmentIntersection(7, 11, 7, -12, 0, 0, 14, 2, x, y), 1);
    EXPECT_FLOAT_EQ(x, 7);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(segmentsIntersect(7, 11, 7, -12, 0, 0, 6.9f, 2), 0);
}

TEST(Geometry, DegenerateSegmentsNeverCross) {
    struct Case {
        float ax, ay, bx, by, px, py, qx, qy;
    } cases[] = {
        {0, 0, 0, 0, -1, -1, 1, 1},  // zero-length AB, PQ through it
        {1, 1, 1, 1, 1, 1, 1, 1},    // everything at one point
        {0, 0, 1, 0, 0.5f, 0.5f, 0.5f, 0.5f},  // zero-length PQ
        {0, 0, 1, 0, NAN, 1, 0.5f, -1},        // not a number
        {0, 0, 1e-30f, 0, 0, 1, 0, -1},        // tiny AB whose length squared underflows
    };
    // Both functions return 0 for each of these. 1e-30 squared is 1e-60, below float range, so
    // that AB has a squared length of zero, just like a point.
    for (const Case& c : cases) {
        EXPECT_EQ(segmentsIntersect(c.ax, c.ay, c.bx, c.by, c.px, c.py, c.qx, c.qy), 0);
        float x = 7, y = 7;
        EXPECT_EQ(lineSegmentIntersection(c.ax, c.ay, c.bx, c.by, c.px, c.py, c.qx, c.qy, x, y), 0);
        EXPECT_EQ(x, 7);
    }
}
