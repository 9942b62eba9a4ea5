// lumenfold-level play LEVEL [ROUTE]: plays a level's route without a screen,
// by the game's own frame update, and says where each route line ended and
// whether the level was won.
#include <cstdio>

#include "tools/level/levelinput.h"
#include "tools/level/playsettings.h"
#include "level/route.h"
#include "tools/level/routeplay.h"
#include "tools/level/tool.h"

namespace {

const char* const USAGE = "play LEVEL [ROUTE] [--config FILE]";

// Parity true reads as "normal", false as "mirrored".
const char* handedness(bool parity) { return parity ? "normal" : "mirrored"; }

// One fixed-width row per route line: the step's line number and text, the frame the line ended
// on, and the player's room, position, scale and handedness at that frame.
void printLine(const RouteLineEnd& l) {
    const PlayerPos& p = l.player;
    printf("line %-4d %-14s frame %-6d room %-3d x %8.4f y %8.4f  scale %.4f %s\n", l.step->line,
           l.step->text.c_str(), l.frame, p.room, p.x, p.y, p.scale, handedness(p.parity));
}

// The arguments are copied so takeSettingsOption works on a vector this function owns; a false
// return ends with usage status 2.
int runPlay(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    if (!takeSettingsOption(args)) return 2;
    // A lone argument must be a level source, since only a source has a default route beside it; a
    // level file needs its route named.
    if (args.empty() || args.size() > 2 || (args.size() == 1 && !isLevelSource(args[0]))) {
        fprintf(stderr, "usage: lumenfold-level %s\n"
                        "  LEVEL is a level file (.dat) or a level source (.lua); a source's route\n"
                        "  defaults to the .route file beside it; --config plays under the settings\n"
                        "  of a settings/config.txt (wallslide), else with the settings absent\n", USAGE);
        return 2;
    }
    const std::string levelPath = args[0];
    const std::string routePath = args.size() == 2 ? args[1] : routePathFor(levelPath);
    Route route;
    std::string error;
    // The route is read before the level is loaded, so a bad route fails without loading anything.
    if (!readRoute(routePath, route, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!loadLevelForPlay(levelPath, error)) {
        if (!error.empty()) fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    RoutePlay play = playRoute(route);
    // The text page still reaches the outcome switch below; the stderr note appears only when the
    // route has steps that went unplayed.
    if (play.textPage) {
        printf("a page of text: passing it wins\n");
        if (!route.steps.empty())
            fprintf(stderr, "%s: the route's moves are never played (a page of text has none)\n",
                    routePath.c_str());
    }
    for (const RouteLineEnd& l : play.lines) printLine(l);
    switch (play.outcome) {
    case RouteOutcome::Won:
        printf("won at frame %d (%.1f s), rooms passed %zu\n", play.frame, play.seconds(),
               play.crossings.size());
        // Reports slack, e.g. a 600-frame route won at frame 540 prints that the last 60 frames
        // are not needed; skipped for text pages, whose moves never play.
        if (!play.textPage && play.frame < route.frames())
            printf("(the last %d frames of the route are not needed)\n", route.frames() - play.frame);
        return 0;
    case RouteOutcome::Caught:
        // The room comes from the global level, which holds the player's position as play left it.
        printf("caught at frame %d (%.1f s) in room %d\n", play.frame, play.seconds(), level.player.room);
        return 1;
    case RouteOutcome::NotWon:
        break;
    }
    printf("not won (after %d frames, %.1f s, in room %d)\n", play.frame, play.seconds(), level.player.room);
    return 1;
}

ToolCommandRegistrar registerPlay(
    {"play", "play LEVEL [ROUTE] [--config FILE]  play a route on a level file or source, headless",
     runPlay});

}  // namespace
