/*
 * Plays a recorded route as the player's keys. readLevelRoute loads the file levelRoutePath names,
 * startShowingRoute copies the route into this file's state and resets the frame count, and each
 * frame showRouteFrame sets the four key flags through holdRouteKeys. keyEndsShowing ends the show
 * only on the release of a key pressed after it began, and stopShowingRoute drops the copy.
 */
#include "gameplay/showroute.h"

#include <cstdio>
#include <fstream>

#include "level/levelstructs.h"
#include "shell/playstate.h"
#include "shell/stringify.h"

namespace {
Route shown;
bool showing = false;
int frame = 0;            // the next frame of the route
bool keyPressed = false;  // a key went down since the show began
}  // namespace

void holdRouteKeys(unsigned keys) {
    PlayerPos& p = level.player;
    p.forward = keys & HoldUp;
    p.backward = keys & HoldDown;
    p.turnLeft = keys & HoldLeft;
    p.turnRight = keys & HoldRight;
}

std::string levelRoutePath() {
    if (customchapter) return "";
    return "routes/" + curchapter + "/" + stringify(curlevel) + ".route";
}

bool readLevelRoute(Route& route, std::string& why) {
    const std::string path = levelRoutePath();
    if (path.empty() || !std::ifstream(path)) {
        why = "no route is recorded for this level";
        return false;
    }
    std::string error;
    if (!readRoute(path, route, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        why = "the route of this level cannot be read";
        return false;
    }
    return true;
}

void startShowingRoute(const Route& route) {
    shown = route;
    showing = true;
    frame = 0;
    keyPressed = false;
}

void stopShowingRoute() {
    showing = false;
    shown = Route();
}

bool showingRoute() { return showing; }

bool showRouteFrame() {
    const bool left = frame < shown.frames();
    // Past the end every key is released (0) before false is returned, so the player stops instead
    // of keeping the last frame's keys.
    holdRouteKeys(left ? shown.keysAt(frame) : 0);
    ++frame;
    return left;
}

bool keyEndsShowing(bool down) {
    if (down) {
        keyPressed = true;
        return false;
    }
    return keyPressed;
}
