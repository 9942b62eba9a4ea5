// The 32 room shapes, their extents and the portal scale ratios.
#pragma once

// shapes[k] holds 11 points (x, y): vertices 0..n-1, then vertex 0 again at n.
extern float shapes[32][22];
extern const int shapesize[32];
extern const float flip_x[16];
extern const float flip_y[16];

// Vertex j of shape k (j may be n, the closing point).
inline float shapeX(int k, int j) { return shapes[k][2 * j]; }
inline float shapeY(int k, int j) { return shapes[k][2 * j + 1]; }

// The sides shape k shows: its edges, with edges in line with each other (a
// side cut into a door and walls) counted once.
int shapeSides(int k);

// The largest vertex coordinate of each shape, at least 0.5: how far the
// shape reaches from its centre. Filled by generateShapeScales at start-up.
extern float roomNormalizations[32];
// That reach of shape k, computed from its vertices.
float shapeReach(int k);

void generateShapeScales();
// roomRatios of every portal of the level in play: the length of its edge over
// the length of the edge it leads to.
void buildRoomRatios();
