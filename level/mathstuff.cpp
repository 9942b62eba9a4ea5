/*
 * Plane geometry helpers that take each point as separate x and y floats: squared and plain
 * lengths, an orientation sign, angles, a strict point-in-triangle test, projection onto a line,
 * point-to-segment distance, and segment crossing. closest_point and distfromlinesq share
 * projectionParam's parameter along AB. segmentsIntersect and lineSegmentIntersection share
 * crossing, which reports the crossing as a distance along AB.
 */
#include "level/mathstuff.h"

#include <cmath>

float lengthsq(float x, float y) { return x * x + y * y; }

float length(float x, float y) { return sqrtf(x * x + y * y); }

int parity(float ux, float uy, float vx, float vy) {
    // Sign of the cross product u × v: positive gives -1, zero or negative gives 1. For example,
    // u=(1,0), v=(0,1) gives cross 1 and so -1; collinear vectors give 1.
    return (ux * vy - uy * vx > 0) ? -1 : 1;
}

// The atan2 angle negated, so (0,1) gives -Pi/2.
float angle(float x, float y) { return -atan2f(y, x); }

float angle(float x1, float y1, float x2, float y2) {
    // The difference is not brought back into (-Pi, Pi], so the result can reach nearly ±2Pi when
    // the two vectors lie on either side of the negative x axis.
    return atan2f(y2, x2) - atan2f(y1, x1);
}

// Barycentric test of one point against triangle A, B, T; strict on every edge.
// A degenerate triangle has no inside.
static bool insideTriangle(float ax, float ay, float bx, float by, float tx, float ty,
                           float px, float py) {
    float ux = bx - ax, uy = by - ay;
    float vx = tx - ax, vy = ty - ay;
    float wx = px - ax, wy = py - ay;
    float uu = ux * ux + uy * uy;
    float uv = ux * vx + uy * vy;
    float vv = vx * vx + vy * vy;
    float uw = ux * wx + uy * wy;
    float vw = vx * wx + vy * wy;
    // Gram determinant |u|²|v|² − (u·v)², which is zero exactly when AB and AT are collinear.
    float den = vv * uu - uv * uv;
    if (den == 0.0f) return false;
    float inv = 1.0f / den;
    // s is P's weight along AT and r its weight along AB. For A=(0,0), B=(1,0), T=(0,1),
    // P=(0.25,0.25): den=1, s=r=0.25 and the sum is 0.5, so P is inside.
    float s = (uu * vw - uv * uw) * inv;
    float r = (vv * uw - uv * vw) * inv;
    return s > 0 && r > 0 && s + r < 1;
}

int triangleintersect(float ax, float ay, float bx, float by, float tx, float ty,
                      float px, float py, float qx, float qy) {
    // 1 when P or Q lies strictly inside; endpoints that fall on an edge or a vertex count as
    // outside.
    if (insideTriangle(ax, ay, bx, by, tx, ty, px, py)) return 1;
    return insideTriangle(ax, ay, bx, by, tx, ty, qx, qy) ? 1 : 0;
}

// A zero-length AB has no direction; 0 is returned (the start of the segment).
float MidpointRatio(float ax, float ay, float bx, float by, float px, float py) {
    float ab = lengthsq(bx - ax, by - ay);
    if (ab == 0.0f) return 0.0f;
    // Projection parameter of P on AB built from squared distances: ((|PA|² − |PB|²)/|AB|² + 1)/2.
    // For A=(0,0), B=(2,0), P=(1,5) this is (0 + 1)/2 = 0.5; for P=B it is (4/4 + 1)/2 = 1. The
    // result is not clamped.
    return ((lengthsq(px - ax, py - ay) - lengthsq(px - bx, py - by)) / ab + 1.0f) * 0.5f;
}

static float projectionParam(float ax, float ay, float bx, float by, float px, float py) {
    float dx = bx - ax, dy = by - ay;
    float d = dx * dx + dy * dy;
    if (d == 0.0f) return 0.0f;
    // t is 0 at A and 1 at B and is not clamped, so closest_point gives the foot on the infinite
    // line.
    return ((px - ax) * dx + (py - ay) * dy) / d;
}

void closest_point(float ax, float ay, float bx, float by, float px, float py,
                   float& outx, float& outy) {
    float t = projectionParam(ax, ay, bx, by, px, py);
    outx = ax + t * (bx - ax);
    outy = ay + t * (by - ay);
}

float distfromlinesq(float ax, float ay, float bx, float by, float px, float py) {
    float t = projectionParam(ax, ay, bx, by, px, py);
    float nx, ny;
    // Clamping to the ends measures to the segment: A=(0,0), B=(1,0), P=(3,4) gives t=3, nearest
    // point B, result 4+16=20.
    if (t < 0) {
        nx = ax; ny = ay;
    } else if (t > 1) {
        nx = bx; ny = by;
    } else {
        nx = ax + t * (bx - ax);
        ny = ay + t * (by - ay);
    }
    return lengthsq(px - nx, py - ny);
}

float distfromline(float ax, float ay, float bx, float by, float px, float py) {
    return sqrtf(distfromlinesq(ax, ay, bx, by, px, py));
}

// Shared by both crossing tests: on a crossing, s is the distance along AB.
// A zero-length AB never crosses anything.
static bool crossing(float ax, float ay, float bx, float by,
                     float px, float py, float qx, float qy, float& ux, float& uy, float& s) {
    float L = length(bx - ax, by - ay);
    // Written as !(L > 0) so that a NaN length is rejected too.
    if (!(L > 0.0f)) return false;
    ux = (bx - ax) / L;
    uy = (by - ay) / L;
    // Signed perpendicular distances of P and Q from line AB, from the cross product of the unit
    // direction with each offset.
    float sP = ux * (py - ay) - uy * (px - ax);
    float sQ = ux * (qy - ay) - uy * (qx - ax);
    // Zero counts as the non-negative side, so a P exactly on the line crosses only when Q is
    // strictly negative.
    if ((sP < 0 && sQ < 0) || (sP >= 0 && sQ >= 0)) return false;
    float aP = ux * (px - ax) + uy * (py - ay);
    float aQ = ux * (qx - ax) + uy * (qy - ay);
    // Interpolates the along-line coordinate to where the signed distance is zero. For A=(0,0),
    // B=(4,0), P=(1,1), Q=(3,-1): sP=1, sQ=-1, aP=1, aQ=3, so s = 3 + (-2)(-1)/(-2) = 2.
    s = aQ + (aP - aQ) * sQ / (sQ - sP);
    // Both ends of AB are inclusive.
    return s >= 0 && s <= L;
}

int segmentsIntersect(float ax, float ay, float bx, float by,
                      float px, float py, float qx, float qy) {
    float ux, uy, s;
    return crossing(ax, ay, bx, by, px, py, qx, qy, ux, uy, s) ? 1 : 0;
}

int lineSegmentIntersection(float ax, float ay, float bx, float by,
                            float px, float py, float qx, float qy,
                            float& outx, float& outy) {
    float ux, uy, s;
    if (!crossing(ax, ay, bx, by, px, py, qx, qy, ux, uy, s)) return 0;
    outx = ax + ux * s;
    outy = ay + uy * s;
    return 1;
}
