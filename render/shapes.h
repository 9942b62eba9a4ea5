// The 32 room shapes and the per-room tables whose length follows the level's
// number of room slots.
#pragma once

// shapes[k] holds 11 points (x, y): vertices 0..n-1, then vertex 0 again at n.
extern float shapes[32][22];
extern const int shapesize[32];
extern const float flip_x[16];
extern const float flip_y[16];

// Vertex j of shape k (j may be n, the closing point).
inline float shapeX(int k, int j) { return shapes[k][2 * j]; }
inline float shapeY(int k, int j) { return shapes[k][2 * j + 1]; }

void generateShapeScales();
void buildRoomRatios();
void resizethings(int n, bool force);
void clearsizes();
