// lumenfold-level build SRC.lua OUT.dat: compiles one level source into a level file.
#include <cstdio>

#include "level/readwrite.h"
#include "tools/level/levelsource.h"
#include "tools/level/tool.h"

// Exit status is 2 for a wrong argument count, 1 when the source fails to compile or the file
// cannot be saved, and 0 otherwise.
static int runBuild(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        fprintf(stderr, "usage: lumenfold-level build SRC.lua OUT.dat\n");
        return 2;
    }
    std::string error;
    if (!compileLevelSource(args[0], error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Saves the shared global level; no level value is passed between the compile call and this
    // one.
    return saveLevelFile(args[1], level) ? 0 : 1;
}

static ToolCommandRegistrar registerBuild(
    {"build", "build SRC.lua OUT.dat     compile a level source into a level file", runBuild});
