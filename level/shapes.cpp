/*
 * Builds the outlines of the 32 room shapes during static initialization and derives measures from
 * them. A static ShapeTableBuilder fills shapes from 28 hand-made vertex lists and four regular
 * polygons, then repeats vertex 0 after the last vertex, so edge j always runs from point j to
 * point j + 1. generateShapeScales must run after that to fill roomNormalizations. buildRoomRatios
 * reads the same table together with the level's rooms, and shapeSides reads it to count the sides
 * a shape shows.
 */
#include "level/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "level/levelstructs.h"

// Vertex count of each shape. Each hand-made list holds twice its shape's count of floats, and the
// largest count, 10, plus the closing point fills the 22 floats of a shapes row.
const int shapesize[32] = {4, 3, 6, 3, 4, 5, 4, 4, 3, 6, 3, 4, 5, 4, 4, 6,
                           5, 6, 3, 3, 8, 4, 4, 6, 4, 6, 9, 7, 7, 8, 9, 10};

const float flip_x[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const float flip_y[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {

// Vertices of the hand-made shapes; the closing point is added when the table is built.
const float V0[] = {0, 1, 1, 0, 0, -1, -1, 0};
const float V1[] = {1, 0, -0.5f, -0.866025f, -0.5f, 0.866025f};
const float V2[] = {-0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 0.5f, -0.5f, -0.5f, -0.5f, -1, 0};
const float V3[] = {2, 0, -0.5f, -0.866025f, -0.5f, 0.866025f};
const float V4[] = {1, 4, 1, -4, -1, -4, -1, 4};
const float V5[] = {1, 0, 0.309017f, -0.9510565f, -0.809017f, -0.58778524f,
                    -0.809017f, 0.58778524f, 0.309017f, 0.9510565f};
const float V6[] = {0, 1.3f, 1.3f, 0, 0, -1, -1, 0};
const float V7[] = {0, 1, 1.5f, 0, 0, -1, -1, 0};
const float V8[] = {0, 1, 0.87f, -0.9f, -0.87f, -1.5f};
const float V9[] = {-0.5f, 0.4f, 0.5f, 0.5f, 1, -0.1f, 0.5f, -0.5f, -0.4f, -0.5f, -1, 0};
const float V10[] = {2, 0, -0.5f, -1.1f, -0.5f, 0.866025f};
const float V11[] = {0, 2.1f, 1, 0.1f, 0, -0.9f, -1, -0.1f};
const float V12[] = {0, 1, 1.5f, -0.1f, 1, -1, 0, -1, -1, 0};
const float V13[] = {0, 1.2f, 1.3f, 0, 0, -1, -1, 0.1f};
const float V14[] = {-1, 1, 1, 1, 3, -1, -3, -1};
const float V15[] = {1, 0, 0.5f, -0.8660254f, -0.5f, -0.8660254f, -1, 0,
                     -0.5f, 0.8660254f, 0.5f, 0.8660254f};
const float V16[] = {7, 11, 7, -12, -7, -12, -7, 3, -7, 11};
const float V17[] = {7, 11, 7, -12, -3, -12, -7, -12, -7, 3, -7, 11};
const float V18[] = {1, 2, 1, -1, -2, -1};
const float V19[] = {0, 1, 0.87f, -0.9f, -0.87f, -2.5f};
const float V20[] = {1, 2, 1, -2, 0.5f, -2.5f, -0.5f, -2.5f, -1, -2, -1, 2, -0.5f, 2.5f, 0.5f, 2.5f};
const float V21[] = {-0.9045085f, -0.29389262f, -0.0954915f, 0.29389262f,
                     0.9045085f, 0.29389262f, 0.09549153f, -0.29389262f};
const float V22[] = {-0.6545085f, -0.47552827f, -0.34549147f, 0.47552827f,
                     0.6545085f, 0.47552827f, 0.34549153f, -0.47552827f};
const float V23[] = {0, 1, 1, 2, 2, 1, 1, 0, 0, -1, -1, 0};
const float V24[] = {1, 2, 2, 1, 0, -1, -1, 0};
const float V25[] = {-1, 1, 1, 1, 1, 0.1f, 1, -0.1f, 1, -1, -1, -1};
const float V26[] = {1, 0, 0.5f, -0.288675f, 0, -0.57735f, -0.5f, -0.866025f, -0.5f, -0.288675f,
                     -0.5f, 0.288675f, -0.5f, 0.866025f, 0, 0.57735f, 0.5f, 0.288675f};
const float V27[] = {1, 0, -0.5f, -0.866025f, -0.5f, -0.288675f, -0.5f, 0.288675f,
                     -0.5f, 0.866025f, 0, 0.57735f, 0.5f, 0.288675f};

// Indexed by shape number; shapes 28 to 31 have no list and are built as regular polygons.
const float* const HANDMADE[28] = {V0, V1, V2, V3, V4, V5, V6, V7, V8, V9,
                                   V10, V11, V12, V13, V14, V15, V16, V17, V18, V19,
                                   V20, V21, V22, V23, V24, V25, V26, V27};

struct ShapeTableBuilder {
    ShapeTableBuilder() {
        for (int k = 0; k < 32; ++k) {
            int n = shapesize[k];
            for (int j = 0; j < n; ++j) {
                if (k < 28) {
                    shapes[k][2 * j] = HANDMADE[k][2 * j];
                    shapes[k][2 * j + 1] = HANDMADE[k][2 * j + 1];
                } else {
                    // regular n-gon: vertex j at angle 2 pi (1 - j) / n, clockwise
                    double a = 2.0 * M_PI * (1.0 - j) / n;
                    // For shape 29, n = 8: vertex 0 sits at 45 degrees (0.707, 0.707), vertex 1 at
                    // (1, 0), and vertex 2 at -45 degrees.
                    shapes[k][2 * j] = (float)cos(a);
                    shapes[k][2 * j + 1] = (float)sin(a);
                }
            }
            // The closing point lets callers read vertex j + 1 for the last edge without wrapping
            // the index.
            shapes[k][2 * n] = shapes[k][0];
            shapes[k][2 * n + 1] = shapes[k][1];
        }
    }
};

}  // namespace

float shapes[32][22] = {};
float roomNormalizations[32];
static ShapeTableBuilder shapeTableBuilder;

// Shape 4, with vertices at (±1, ±4), reaches 4; no shape reports less than 0.5.
float shapeReach(int k) {
    float m = 0.5f;
    for (int j = 0; j < shapesize[k]; ++j) {
        m = std::max(m, std::fabs(shapeX(k, j)));
        m = std::max(m, std::fabs(shapeY(k, j)));
    }
    return m;
}

void generateShapeScales() {
    for (int k = 0; k < 32; ++k) roomNormalizations[k] = shapeReach(k);
}

// For every portal of the ROOMCOUNT rooms, stores its edge length over the target edge's length,
// taking one square root of the ratio of squared lengths. Shape 0 edge 0 runs from (0, 1) to (1,
// 0), a squared length of 2; a portal from it to shape 4 edge 0, from (1, 4) to (1, -4), a squared
// length of 64, gives sqrt(2 / 64) ≈ 0.177. Edges without a portal keep whatever roomRatios held.
void buildRoomRatios() {
    for (int r = 0; r < ROOMCOUNT; ++r) {
        const Room& room = level.rooms[r];
        for (int j = 0; j < MAX_EDGES; ++j) {
            if (!room.edgePortal[j]) continue;
            // Leftovers in unused edge slots may name anything; never read outside the tables.
            int target = room.edgeRoom[j], e = room.edgeEdge[j];
            if (target < 0 || target >= ROOMCOUNT || e < 0 || e >= MAX_EDGES) continue;
            int s = room.shape, t = level.rooms[target].shape;
            float ax = shapeX(s, j), ay = shapeY(s, j), bx = shapeX(s, j + 1), by = shapeY(s, j + 1);
            float px = shapeX(t, e), py = shapeY(t, e), qx = shapeX(t, e + 1), qy = shapeY(t, e + 1);
            float ab = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
            float pq = (qx - px) * (qx - px) + (qy - py) * (qy - py);
            level.roomRatios[r][j] = sqrtf(ab / pq);
        }
    }
}


// Counts the vertices where the outline turns, meaning the cross product of the incoming and
// outgoing edges exceeds 1e-4 times the product of their lengths, so only the angle matters, or
// their dot product is negative, which catches a reversal. Shape 25 has six vertices, but (1, 0.1)
// and (1, -0.1) lie on its side x = 1, so it shows four sides. A k outside 0..31 gives 0.
int shapeSides(int k) {
    if (k < 0 || k >= 32) return 0;
    const int n = shapesize[k];
    int sides = 0;
    for (int j = 0; j < n; ++j) {
        // A corner at vertex j when the edges into and out of it turn.
        const int i = (j + n - 1) % n;
        const float ax = shapeX(k, j) - shapeX(k, i), ay = shapeY(k, j) - shapeY(k, i);
        const float bx = shapeX(k, j + 1) - shapeX(k, j), by = shapeY(k, j + 1) - shapeY(k, j);
        const float cross = ax * by - ay * bx, dot = ax * bx + ay * by;
        if (std::fabs(cross) > 1e-4f * std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by)) || dot < 0) ++sides;
    }
    return sides;
}
