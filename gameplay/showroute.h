// A level's recorded route played as the player's keys. "Show me" (H, with
// quickkeys) starts the level again and plays its route in the game itself,
// until the level is won or a key hands it back to the player; the level
// tool's headless play holds a route's keys the same way.
#pragma once

#include <string>

#include "level/route.h"

// The player's four key flags from a route's key bits (HoldUp ...).
void holdRouteKeys(unsigned keys);

// "routes/<chapter>/<n>.route": where the route of a level of a shipped
// chapter is installed, beside the chapters. Custom levels have none ("").
std::string levelRoutePath();
// The route of the level in play. False, with a short line for the screen in
// why, when the level has none or it cannot be read (the reader's message,
// naming the file and the line, then goes to standard error).
bool readLevelRoute(Route& route, std::string& why);

// From the next frame of play on the route's keys are the player's.
void startShowingRoute(const Route& route);
void stopShowingRoute();
bool showingRoute();
// Holds the keys of the route's next frame; false, holding nothing, once the
// route has run out.
bool showRouteFrame();
// A key event while the route is shown, which the level does not see. True
// when it hands the level back: the release of a key pressed during the show
// (a key already held when the show began does not count).
bool keyEndsShowing(bool down);
