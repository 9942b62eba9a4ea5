// lumenfold-level verify FILE...: checks that each level file loads, is well
// formed, and can be won.
#include <cstdio>

#include "render/levelprep.h"
#include "level/readwrite.h"
#include "tools/level/levelsearch.h"
#include "tools/level/timersim.h"
#include "tools/level/tool.h"

static int runVerify(const std::vector<std::string>& args) {
    if (args.empty()) {
        fprintf(stderr, "usage: lumenfold-level verify FILE...\n");
        return 2;
    }
    int failures = 0;
    for (const std::string& path : args) {
        if (!loadLevelFile(path, level)) {  // the loader has said why
            ++failures;
            continue;
        }
        std::string summary;
        std::vector<std::string> problems = checkLevel(level, &summary);
        if (problems.empty() && level.params.timer) {
            prepareLevelForSimulation();
            std::string why;
            if (!fleeingPlaySurvives(why)) problems.push_back(why);
            else summary += "; a fleeing player survives";
        }
        if (problems.empty()) {
            printf("%s: ok (%s)\n", path.c_str(), summary.c_str());
        } else {
            ++failures;
            for (const std::string& p : problems) fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
        }
    }
    return failures == 0 ? 0 : 1;
}

static ToolCommandRegistrar registerVerify(
    {"verify", "verify FILE...            check that levels load, are well formed and can be won",
     runVerify});
