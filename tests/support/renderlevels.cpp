/*
 * Sets up the global level for GL drawing tests. beginFixtureLevel resets rooms, entities,
 * colours, player and depth limits, and glue adds portals. finishFixtureLevel must come last, so
 * that prepareLevel builds the derived tables and the clear colour matches the background. The
 * readers then map room points to pixels and read back the colours, bounding boxes and hashes of
 * what levelshow drew.
 */
#include "support/renderlevels.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "gameplay/lifecycle.h"
#include "render/levelprep.h"
#include "level/levelstructs.h"
#include "render/outlines.h"
#include "level/shapes.h"
#include "render/view.h"
#include "support/levelfixtures.h"

const RGB FIX_UNREACHED_ODD{0.2f, 0.4f, 0.8f};
const RGB FIX_UNREACHED_EVEN{0.8f, 0.4f, 0.2f};
const RGB FIX_VISITED_ODD{0.2f, 0.8f, 0.4f};
const RGB FIX_VISITED_EVEN{0.8f, 0.2f, 0.6f};
const RGB FIX_OUTLINE{1, 1, 1};
const RGB FIX_BACKGROUND{0, 0, 0};

static void setColour(float* c, const RGB& v) {
    c[0] = v.r;
    c[1] = v.g;
    c[2] = v.b;
    c[3] = 1;
}

void beginFixtureLevel(const std::vector<int>& shapes) {
    int n = (int)shapes.size();
    resizethings(n, true);
    level.rooms.assign(n, Room());
    level.entityData.entities.assign(n, Entity());
    for (int r = 0; r < n; ++r) level.rooms[r].shape = shapes[r];
    // Clears every element of the multi-dimensional visited array in one pass over its storage.
    std::fill_n(level.visited.data(), level.visited.num_elements(), false);

    ColourScheme& c = level.colours;
    setColour(c.unreachedOdd, FIX_UNREACHED_ODD);
    setColour(c.unreachedEven, FIX_UNREACHED_EVEN);
    setColour(c.visitedOdd, FIX_VISITED_ODD);
    setColour(c.visitedEven, FIX_VISITED_EVEN);
    setColour(c.outline, FIX_OUTLINE);
    setColour(c.background, FIX_BACKGROUND);
    c.edgeTransparency = c.roomTransparency = c.entityTransparency = false;
    c.hideReflections = false;

    PlayerPos& p = level.player;
    p = PlayerPos();
    // A quarter turn as a float, the upward heading that viewToNdc relies on by applying no
    // rotation.
    p.angle = 1.5707964f;
    p.parity = true;
    p.scale = 0.5f;
    MAXDEPTH = 500;
    MAXREALDEPTH = 30;
}

void glue(int r, int j, int s, int k, bool even, bool opaque) {
    fixtures::gluePortal(level, r, j, s, k, even, opaque);
}

void finishFixtureLevel() {
    prepareLevel(LevelPrep::Edit);
    const float* bg = level.colours.background;
    glClearColor(bg[0], bg[1], bg[2], 1);
}

void viewToNdc(float x, float y, float& nx, float& ny) {
    const PlayerPos& p = level.player;
    // No rotation is applied, so this matches the drawing only for the heading beginFixtureLevel
    // sets. Example: x = 0.4, player x 0, scale 0.5 and parity false give nx = -0.2.
    nx = (p.parity ? 1 : -1) * (x - p.x) * p.scale;
    ny = (y - p.y) * p.scale;
}

RGB pixelAtRoomPoint(float x, float y) {
    float nx, ny;
    viewToNdc(x, y, nx, ny);
    int px, py;
    ndcToPixel(nx, ny, px, py);
    return readPixel(px, py);
}

// Scans a (2r+1) by (2r+1) square, so radius 1 tolerates a pixel of rounding each way.
bool colourNear(float nx, float ny, const RGB& c, int radius) {
    int px, py;
    ndcToPixel(nx, ny, px, py);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (near(readPixel(px + dx, py + dy), c)) return true;
    return false;
}

PixelBox drawnBox(const Image& img) {
    PixelBox b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.at(x, y);
            // Pure black counts as background; any other pixel widens the box.
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
            const int up = img.height - 1 - y;  // the picture's rows run downward
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.bottom = std::min(b.bottom, up);
            b.top = std::max(b.top, up);
        }
    // With no drawn pixel the box keeps its start values, and width() comes out negative.
    return b;
}

// Room 2's edge 2 is glued to itself, and edges 1 and 3 of room 1 are glued together. The
// background's blue is raised to 0.25 before finishFixtureLevel, so the clear colour it sets is
// not black.
void sampleFixtureLevel() {
    beginFixtureLevel({15, 0, 14});
    glue(0, 0, 1, 2, false);
    glue(0, 3, 2, 0, true);
    glue(2, 2, 2, 2, false);
    glue(1, 1, 1, 3, true);
    level.entityData.entities[1] = Entity{1, 0.01f, 0.3f, -0.2f, 0, 0, 0, 0};
    level.entityData.entities[2] = Entity{8, 0, 0, 0, 0, 0, 0, 0};
    level.entityData.entities[0] = Entity{3, 0.02f, -0.5f, 0.2f, 0.5f, 0.3f, 0, 0};
    level.params.explore = true;
    level.params.exploreCount = 2;
    level.player.x = 0.1f;
    level.player.y = -0.2f;
    level.player.angle = 1.2f;
    level.player.scale = 0.35f;
    level.colours.roomTransparency = level.colours.edgeTransparency = true;
    level.colours.background[2] = 0.25f;
    finishFixtureLevel();
    level.text = "a sample";
}

uint64_t frameHash(const Image& img) {
    uint64_t h = 1469598103934665603ull;
    // Folds each byte of rgb in order, xor into the hash and then multiply, so any changed byte or
    // byte order changes the result.
    for (uint8_t b : img.rgb) h = (h ^ b) * 1099511628211ull;
    return h;
}

const uint64_t SAMPLE_FRAME_BEFORE_ADDITIONS = 0x57db3d8d7c815ac3ull;
