// lumenfold-level verify FILE...: checks that each level loads, is well formed
// and can be won. FILE is a level file, a level source, or a folder of sources
// (a chapter, or a folder of chapters). Sources are also held to the rules of
// play (playchecks.h), which need what only a source has: the route beside it
// (<n>.route) and its intro flag; and each chapter's levels to the rules across
// a chapter.
#include <cstdio>

#include "level/readwrite.h"
#include "tools/level/levelinput.h"
#include "tools/level/levelsearch.h"
#include "tools/level/playchecks.h"
#include "tools/level/playsettings.h"
#include "level/route.h"
#include "tools/level/timersim.h"
#include "tools/level/tool.h"

namespace {

struct Verdict {
    bool unreadable = false;  // a level file the loader has already said is bad
    std::vector<std::string> problems;
    std::string summary;
    ChapterLevel chapterLevel;
};

// The level in memory, just loaded: structure and objective, the survival of
// a fleeing player in a timer level, then (given a source's facts) the play checks.
void verifyLoaded(const LevelUnderCheck* in, Verdict& v) {
    v.problems = checkLevel(level, &v.summary);
    if (!v.problems.empty()) return;
    if (in) {
        // The play checks leave the level as they found it; the fleeing play does not.
        PlayCheckReport r = checkPlay(*in);
        v.problems = r.problems;
        v.chapterLevel.textPage = r.textPage;
        if (r.routePlayed && r.route.outcome == RouteOutcome::Won) {
            v.chapterLevel.routeWon = true;
            v.chapterLevel.routeFrames = r.route.frame;
            char buf[96];
            snprintf(buf, sizeof buf, "; route won at frame %d (%.1f s), rooms passed %zu", r.route.frame,
                     r.route.seconds(), r.route.crossings.size());
            v.summary += buf;
        }
        if (r.wandered) {
            char buf[96];
            snprintf(buf, sizeof buf, "; %.1f%% of %d random walks win", 100 * r.wander.share(), r.wander.walks);
            v.summary += buf;
        }
    }
    if (level.params.timer) {
        std::string why;
        prepareLevelForSimulation();
        if (!fleeingPlaySurvives(why)) v.problems.push_back(why);
        else v.summary += "; a fleeing player survives";
    }
}

Verdict verifyPath(const std::string& path) {
    Verdict v;
    v.chapterLevel.path = path;
    std::string error;
    if (!isLevelSource(path)) {
        if (!loadLevelFile(path, level)) {  // the loader has said why
            v.unreadable = true;
            return v;
        }
        prepareLevelForSimulation();
        verifyLoaded(nullptr, v);
        return v;
    }
    const int puzzlesBefore = puzzleLevelsBefore(path);
    SourceFlags flags;
    if (!loadLevelForPlay(path, error, &flags)) {
        v.problems.push_back(error);
        return v;
    }
    v.chapterLevel.intro = flags.intro;
    Route route;
    LevelUnderCheck in;
    in.intro = flags.intro;
    in.puzzlesBefore = puzzlesBefore;
    const bool haveRoute = readRoute(routePathFor(path), route, error);
    if (haveRoute) in.route = &route;
    verifyLoaded(&in, v);
    if (!haveRoute) v.problems.push_back("route: " + error);
    return v;
}

// Prints one level's verdict; true when it has no problem.
bool report(const std::string& path, const Verdict& v) {
    if (v.unreadable) return false;
    if (v.problems.empty()) {
        printf("%s: ok (%s)\n", path.c_str(), v.summary.c_str());
        return true;
    }
    for (const std::string& p : v.problems) fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
    return false;
}

int runVerify(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    if (!takeSettingsOption(args)) return 2;
    if (args.empty()) {
        fprintf(stderr, "usage: lumenfold-level verify [--config FILE] FILE...\n"
                        "  FILE: a level file (.dat), a level source (.lua, played with the .route\n"
                        "  beside it) or a folder of sources (a chapter, or a folder of chapters);\n"
                        "  --config plays under the settings of a settings/config.txt (wallslide),\n"
                        "  else with the settings absent\n");
        return 2;
    }
    int failures = 0;
    for (const std::string& arg : args) {
        if (!isLevelSource(arg) && !isLevelFolder(arg)) {
            if (!report(arg, verifyPath(arg))) ++failures;
            continue;
        }
        std::vector<std::vector<std::string>> chapters;
        std::string error;
        if (!findLevelSources(arg, chapters, error)) {
            fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
        }
        for (const std::vector<std::string>& chapter : chapters) {
            std::vector<ChapterLevel> levels;
            for (const std::string& source : chapter) {
                Verdict v = verifyPath(source);
                if (!report(source, v)) ++failures;
                levels.push_back(v.chapterLevel);
            }
            for (const std::string& p : checkChapter(levels)) {
                fprintf(stderr, "%s\n", p.c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

static ToolCommandRegistrar registerVerify(
    {"verify", "verify [--config FILE] FILE...  check levels (files, sources or folders of sources): well formed, winnable, playing by the rules",
     runVerify});
