// Timing that forgives: where the route has to slip past a moving threat, it
// must still win with any one of its lines held a third of a second longer
// or shorter, as a player's hand would.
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

// The route with line `index` made `change` frames longer (or shorter, when
// negative). A line cut to nothing is left out, and the frames a shortened
// line loses are added to the route's last line: the player keeps going until
// the level ends, so the route is still as long as it was.
Route shiftedRoute(const Route& route, size_t index, int change);

// Plays the route with each line it played (those of `played`) TimingSlack
// frames longer and then shorter, one at a time, on the level in memory (put
// back after each play). Each play that does not win is one problem:
// "timing: room R: line N (up 20) held 10 frames longer is caught at frame F (x.x s)".
std::vector<std::string> checkTiming(const Route& route, const RoutePlay& played);
