// Small levels built in code for drawing tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "render/screenshot.h"
#include "support/glcontext.h"

// Colours of fixture levels: far apart, so a pixel tells which one it is.
extern const RGB FIX_UNREACHED_ODD, FIX_UNREACHED_EVEN, FIX_VISITED_ODD, FIX_VISITED_EVEN;
extern const RGB FIX_OUTLINE, FIX_BACKGROUND;

// Replaces level by rooms of the given shapes, no portals, no entities, nothing
// explored, the fixture colours with every transparency flag clear, and the
// player in room 0 at the origin heading up (+y), parity true, scale 0.5.
// MAXDEPTH and MAXREALDEPTH get 500 and 30.
void beginFixtureLevel(const std::vector<int>& shapes);
// Glues edge j of room r to edge k of room s, both ends alike.
void glue(int r, int j, int s, int k, bool even, bool opaque = false);
// Derived tables and lists, as a level start builds them; clear colour = background.
void finishFixtureLevel();

// Three rooms through an odd portal, a mirror, entities, faded copies and an
// explore objective, so that a frame holds both colour pairs and figures.
void sampleFixtureLevel();

// Levelshow's view of a room-0 point for the player as beginFixtureLevel leaves
// it (origin, heading up): scale and, for a mirrored player, x negated.
void viewToNdc(float x, float y, float& nx, float& ny);
// The colour read back at a room-0 point after levelshow.
RGB pixelAtRoomPoint(float x, float y);
// True when any pixel within `radius` pixels of the point has colour c.
bool colourNear(float nx, float ny, const RGB& c, int radius = 1);

// A frame around pixels, in window pixels from the lower-left corner (edges
// included).
struct PixelBox {
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};
// The frame around every pixel of img that is not black (the fixture background).
PixelBox drawnBox(const Image& img);

// FNV-1a hash of a picture's pixels.
uint64_t frameHash(const Image& img);
// sampleFixtureLevel at 640x480, with the editor's mark on its second edge, as
// levelshow drew it before any of the additions existed (its frameHash). Any
// change to what levelshow draws for this level changes it.
extern const uint64_t SAMPLE_FRAME_BEFORE_ADDITIONS;
