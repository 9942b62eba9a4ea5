// Plane geometry on points passed as separate x, y floats. All single precision.
#pragma once

// Single-precision pi, used in float arithmetic.
const float Pi = 3.1415927f;
const float pspeed = 0.015f;
const float pl_s = 0.1f;
const float E = 9.0f;
const float EE = 10.0f;
// Degrees per radian, 180/Pi, kept as a double.
const double RAD_TO_DEG = 57.29577791868205;

float lengthsq(float x, float y);
float length(float x, float y);
int parity(float ux, float uy, float vx, float vy);
float angle(float x, float y);
float angle(float x1, float y1, float x2, float y2);
// 1 when P or Q lies strictly inside triangle A, B, T; otherwise 0.
int triangleintersect(float ax, float ay, float bx, float by, float tx, float ty,
                      float px, float py, float qx, float qy);
float MidpointRatio(float ax, float ay, float bx, float by, float px, float py);
void closest_point(float ax, float ay, float bx, float by, float px, float py,
                   float& outx, float& outy);
float distfromlinesq(float ax, float ay, float bx, float by, float px, float py);
float distfromline(float ax, float ay, float bx, float by, float px, float py);
// 1 when segment PQ crosses segment AB, with the ends of AB inclusive; 0 when AB has zero length.
int segmentsIntersect(float ax, float ay, float bx, float by,
                      float px, float py, float qx, float qy);
// outx and outy are written only when the result is 1.
int lineSegmentIntersection(float ax, float ay, float bx, float by,
                            float px, float py, float qx, float qy,
                            float& outx, float& outy);
