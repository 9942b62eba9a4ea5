#include "gameplay/entities.h"

#include <cmath>

#include "gameplay/lifecycle.h"
#include "level/entitytypes.h"
#include "level/mathstuff.h"
#include "level/shapes.h"

void (*entityCatches)() = restartlevel;
void (*entityWins)() = finishlevel;

namespace {

const float stopDistance = chaseStopDistance;
// Length of each half of a beam or laser before it is cut at the walls.
const float beamLength = 60.0f;

// Moves the entity speed closer to the player; returns the distance before
// the move, which decides the outcome.
float chaseStep(Entity& e) {
    const PlayerPos& p = level.player;
    const float d = length(p.x - e.x, p.y - e.y);
    if (d >= stopDistance) {
        const float f = e.speed / d;
        const float nx = e.x + (p.x - e.x) * f;
        const float ny = e.y + (p.y - e.y) * f;
        e.x = nx;
        e.y = ny;
    }
    return d;
}

// Cuts the segment from (mx, my) to (ex, ey) at every wall it meets, last
// edge first. Each cut only brings the end closer, so it ends at the nearest wall.
void cutAtWalls(int shape, float mx, float my, float& ex, float& ey) {
    for (int i = shapesize[shape] - 1; i >= 0; --i) {
        float cx, cy;
        if (lineSegmentIntersection(mx, my, ex, ey, shapeX(shape, i), shapeY(shape, i),
                                    shapeX(shape, i + 1), shapeY(shape, i + 1), cx, cy)) {
            ex = cx;
            ey = cy;
        }
    }
}

void moveSentry(Entity& e, int room) {
    const float oldTipX = e.x + 3 * cosf(e.angle);
    const float oldTipY = e.y + 3 * sinf(e.angle);
    e.angle += e.speed;
    const float farX = e.x + beamLength * cosf(e.angle);
    const float farY = e.y + beamLength * sinf(e.angle);

    // The beam ends at the first wall met; met by none (the sentry stands
    // outside its room), it keeps last frame's end and hurts nobody.
    const int shape = level.rooms[room].shape;
    bool met = false;
    float endX = 0, endY = 0;
    for (int i = shapesize[shape] - 1; i >= 0 && !met; --i) {
        met = lineSegmentIntersection(e.x, e.y, farX, farY, shapeX(shape, i), shapeY(shape, i),
                                      shapeX(shape, i + 1), shapeY(shape, i + 1), endX, endY) != 0;
    }
    if (!met) return;
    e.x2 = endX;
    e.y2 = endY;

    const PlayerPos& p = level.player;
    if (p.room != room) return;
    // Swept over this frame, or the beam crossed the player's step.
    const bool swept = triangleintersect(e.x, e.y, oldTipX, oldTipY, farX, farY, p.x, p.y,
                                         p.lastX, p.lastY) != 0;
    const bool crossed =
        !swept && segmentsIntersect(e.x, e.y, oldTipX, oldTipY, p.x, p.y, p.lastX, p.lastY) != 0;
    if (swept || crossed) entityCatches();
}

void moveLaser(Entity& e, int room) {
    const PlayerPos& p = level.player;
    const float w = distfromline(e.x, e.y, e.x2, e.y2, p.x, p.y);

    float mx = (e.x + e.x2) * 0.5f;
    float my = (e.y + e.y2) * 0.5f;
    if (w >= stopDistance) {
        const float f = e.speed / w;
        const float nx = mx + (p.x - mx) * f;
        const float ny = my + (p.y - my) * f;
        mx = nx;
        my = ny;
    }

    // Rebuilt about its middle along its own fixed direction, then cut.
    const float cx = beamLength * cosf(e.angle), cy = beamLength * sinf(e.angle);
    e.x = mx - cx;
    e.y = my - cy;
    e.x2 = mx + cx;
    e.y2 = my + cy;
    const int shape = level.rooms[room].shape;
    cutAtWalls(shape, mx, my, e.x, e.y);
    cutAtWalls(shape, mx, my, e.x2, e.y2);

    if (w <= laserReach(e)) {
        entityCatches();
    } else if (segmentsIntersect(e.x, e.y, e.x2, e.y2, p.x, p.y, p.lastX, p.lastY)) {
        entityCatches();
    }
}

}  // namespace

bool furnitureWinsAt(const Entity& e, float x, float y, float scale, bool parity) {
    switch (e.type) {
    case EndTable:
        return lengthsq(x - e.x, y - e.y) < furnitureReachSq && !parity;
    case Bedroom2:
        // Near the bed at a fixed point of the room; the entity's own position is unused.
        return lengthsq(x - 0.0f, y - (-3.0f)) < furnitureReachSq && !parity;
    case EndFlower: {
        const bool near = lengthsq(x - e.x, y - e.y) < FlowerNearSq;
        return scale >= (near ? FlowerOpenScaleNear : FlowerOpenScale);
    }
    default:
        return false;
    }
}

bool parityFigureWinsMirrored(const Entity& e) { return e.x2 < 5; }

float chaserReach(const Entity& e) {
    return e.type == Doctor || e.type == BigDoctor ? 2 * e.speed : e.speed;
}

float laserReach(const Entity& e) { return 2 * e.speed; }

void moveEntity(Entity& e, int room) {
    const PlayerPos& p = level.player;

    // Sentries turn in every room all the time; everything else acts only
    // while the player shares its room.
    if (e.type == Sentry) {
        moveSentry(e, room);
        return;
    }
    if (p.room != room) return;

    switch (e.type) {
        case Doctor:
        case BigDoctor:
            if (chaseStep(e) < chaserReach(e)) entityWins();
            break;
        case Mover:
        case TableSen:
        case BigMover:
            if (chaseStep(e) < chaserReach(e)) entityCatches();
            break;
        case ParityChaser: {
            // Modes by x2: below 5 "win", 5 to 10 "vis", above 10 "invis".
            if (e.x2 > 10 && !p.parity) break;  // invisible and frozen while mirrored
            if (chaseStep(e) < chaserReach(e)) {
                if (p.parity)
                    entityCatches();
                else if (parityFigureWinsMirrored(e))
                    entityWins();
            }
            break;
        }
        case Laser:
            moveLaser(e, room);
            break;
        case EndTable:
        case Bedroom2:
        case EndFlower:
            if (furnitureWinsAt(e, p.x, p.y, p.scale, p.parity)) entityWins();
            break;
        default:
            break;  // tables, bedrooms, bathrooms and type 13 only stand there
    }
}
