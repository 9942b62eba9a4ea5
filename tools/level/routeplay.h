// A route played on the level in memory, without a screen, by the game's own
// frame update (headlessplay.h), with what happened along the way.
#pragma once

#include <vector>

#include "level/levelstructs.h"
#include "level/route.h"

enum class RouteOutcome { Won, Caught, NotWon };

// Where the player stands at the end of a frame (frame 0: the start).
struct RoutePoint {
    int frame;
    int room;
    float x, y;
    float scale;
    bool parity;
};

// A portal walked through: edge `edge` of room `room`, at the player's scale
// just before (the view's scale as the door was passed).
struct RouteCrossing {
    int frame;
    int room;
    int edge;
    float scale;
};

struct RouteLineEnd {
    const RouteStep* step;
    int frame;  // the last frame of the line played
    PlayerPos player;
};

struct RoutePlay {
    RouteOutcome outcome = RouteOutcome::NotWon;
    int frame = 0;           // of the win or the catch; otherwise the last frame played
    bool textPage = false;   // a page of text, won by passing it: no moves played
    int actingEntity = -1;   // room of the entity whose rule won or caught, if one did
    std::vector<RouteLineEnd> lines;        // each route line played, as it ended
    std::vector<RouteCrossing> crossings;   // every portal crossed, in order
    RouteCrossing mirror{-1, -1, -1, 0};    // the mirror walked into to win, if that won
    std::vector<RoutePoint> path;           // the start and the end of every frame
    float seconds() const { return frame / (float)FramesPerSecond; }
};

// Plays the route on the level in memory, which must be prepared for play
// (prepareLevelForSimulation) and is left as the play left it. The play stops
// at the first win or catch; a route line cut short by it ends there.
RoutePlay playRoute(const Route& route);

// The same keys held for the given number of frames (0: nothing held).
RoutePlay playHeld(unsigned keys, int frames);

// The level in memory as it is now, to play it again from there.
struct LevelStart {
    LevelState stored;
    LevelStart();
    void restore() const;  // the level as it was, prepared for play again
};
