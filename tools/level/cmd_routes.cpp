// lumenfold-level routes DIR: the table of every level's route under DIR (a
// folder of chapters or one chapter) for level authors, in markdown: how long
// each route takes to win, how many portals it walks through, and what share
// of random walks win it (wander.h) against the most its place allows.
#include <cstdio>

#include "level/objective.h"
#include "level/route.h"

#include "tools/level/levelinput.h"
#include "tools/level/playsettings.h"
#include "tools/level/routeplay.h"
#include "tools/level/wander.h"
#include "tools/level/tool.h"

namespace {

// Existence is tested by opening for reading, so a file that cannot be read counts as missing.
bool fileExists(const std::string& path) {
    FILE* f = fopen(path.c_str(), "r");
    if (f) fclose(f);
    return f != nullptr;
}

// "levels/2-folds/3.lua" -> "2-folds/3"
std::string levelName(const std::string& source) {
    size_t slash = source.find_last_of('/');
    std::string file = slash == std::string::npos ? source : source.substr(slash + 1);
    std::string dir = slash == std::string::npos ? "." : source.substr(0, slash);
    size_t up = dir.find_last_of('/');
    std::string chapter = up == std::string::npos ? dir : dir.substr(up + 1);
    // Drops the last four characters, so it assumes a four-character extension such as ".lua"; a
    // path with no slash gets chapter ".", e.g. "3.lua" gives "./3".
    return chapter + "/" + file.substr(0, file.size() - 4);
}

// " 12.5 |", or " |" for an empty cell.
std::string cell(const std::string& text) { return text.empty() ? " |" : " " + text + " |"; }

// One markdown row per level source; a level that fails to build, has no route or an unreadable
// one, or whose route does not win makes the exit status 1. Text pages do not.
int runRoutes(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    if (!takeSettingsOption(args)) return 2;
    if (args.size() != 1) {
        fprintf(stderr, "usage: lumenfold-level routes [--config FILE] DIR\n"
                        "  DIR: a folder of chapters of level sources, or one chapter; --config\n"
                        "  plays under the settings of a settings/config.txt, else with them absent\n");
        return 2;
    }
    std::vector<std::vector<std::string>> chapters;
    std::string error;
    if (!findLevelSources(args[0], chapters, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    bool allWon = true;
    printf("| level | route (s) | rooms passed | wander wins (%%) | at most (%%) |\n|---|---:|---:|---:|---:|\n");
    for (const std::vector<std::string>& chapter : chapters) {
        // Counts puzzle levels already seen in this chapter and feeds wanderLimit; it restarts
        // with each chapter, and intro levels and text-only areas do not advance it.
        int puzzlesBefore = 0;
        for (const std::string& source : chapter) {
            const std::string name = levelName(source);
            Route route;
            SourceFlags flags;
            if (!loadLevelForPlay(source, error, &flags)) {
                printf("| %s | does not build | | | |\n", name.c_str());
                allWon = false;
                continue;
            }
            // The walks are played on the level as it starts, after the route.
            const LevelStart start;
            // start captures the level just after loading; the random walks run below, and
            // start.restore() returns the level to this state before the route plays.
            std::string wander = flags.intro ? "intro" : "", limit;
            const bool puzzle = !flags.intro && !isTextOnlyArea(level.params);
            if (puzzle) {
                char share[32], most[32];
                // The share of walks won is printed as a percentage with one decimal, e.g. 0.125
                // gives "12.5"; the limit is printed with none.
                snprintf(share, sizeof share, "%.1f", 100 * wanderLevel().share());
                snprintf(most, sizeof most, "%.0f", 100 * wanderLimit(puzzlesBefore++));
                wander = share;
                limit = most;
            }
            // The two wander cells are built once so the no-route, unreadable, won and lost rows
            // all end the same way.
            const std::string walks = " |" + cell(wander) + cell(limit) + "\n";
            const std::string routePath = routePathFor(source);
            // A missing route gives "no route", told apart from a route file that exists but fails
            // to read.
            if (!fileExists(routePath)) {
                printf("| %s | no route |%s", name.c_str(), walks.c_str());
                allWon = false;
                continue;
            }
            if (!readRoute(routePath, route, error)) {
                fprintf(stderr, "%s\n", error.c_str());
                printf("| %s | unreadable route |%s", name.c_str(), walks.c_str());
                allWon = false;
                continue;
            }
            start.restore();
            RoutePlay play = playRoute(route);
            // A text page row leaves the wander cells empty and does not count as a failure.
            if (play.textPage) {
                printf("| %s | text page | | | |\n", name.c_str());
            } else if (play.outcome == RouteOutcome::Won) {
                printf("| %s | %.1f | %zu%s", name.c_str(), play.seconds(), play.crossings.size(), walks.c_str());
            } else {
                // Any outcome other than Won is labelled here, Caught as "caught" and the rest as
                // "not won".
                printf("| %s | %s |%s", name.c_str(), play.outcome == RouteOutcome::Caught ? "caught" : "not won",
                       walks.c_str());
                allWon = false;
            }
        }
    }
    return allWon ? 0 : 1;
}

ToolCommandRegistrar registerRoutes(
    {"routes", "routes [--config FILE] DIR  a markdown table of every level's route (time to win, rooms passed) and random walks won",
     runRoutes});

}  // namespace
