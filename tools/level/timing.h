// Timing that forgives: where the route has to slip past a moving threat, it
// must still win with any one of its lines a third of a second late or early,
// as a player's hand would be. A wait is held that much longer or shorter. A
// walk or a turn is begun that much later or earlier and is otherwise the
// same: a player who turns too far turns back, and what the threat sees is
// only the time lost or won.
#pragma once

#include <string>
#include <vector>

#include "level/route.h"
#include "tools/level/routeplay.h"

constexpr int TimingSlack = 10;  // frames

// True when the figure can catch the player and moves while doing so: a
// follower that catches, a laser, or a sentry whose beam turns.
bool isMovingThreat(const Entity& e);

// The room of the first moving threat the route's play passes through, or -1
// when it meets none (its timing then does not matter).
int movingThreatMet(const RoutePlay& play);

// The route with line `index` made `change` frames late (or early, when
// negative). A wait is made longer or shorter; a wait cut to nothing is left
// out, and the frames it loses are added to the route's last line: the player
// keeps going until the level ends, so the route is still as long as it was.
// A move (keys held) begun late has a wait of `change` frames put before it;
// begun early, it takes its frames from the nearest wait before it. Returns
// false when the line cannot be early: no wait comes before it, so the player
// already makes that move as soon as possible.
bool shiftedRoute(const Route& route, size_t index, int change, Route& out);

// Plays the route with each line it played (those of `played`) TimingSlack
// frames late and then early, one at a time, on the level in memory (put back
// after each play). Each play that does not win is one problem:
// "timing: room R: line N (wait 20) held 10 frames longer is caught at frame F (x.x s)",
// "timing: room R: line N (up 20) begun 10 frames later is caught at frame F (x.x s)".
std::vector<std::string> checkTiming(const Route& route, const RoutePlay& played);
