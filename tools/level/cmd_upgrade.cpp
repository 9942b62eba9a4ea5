// lumenfold-level upgrade FILE...: rewrites level files written with older
// record versions at the versions this build writes. Files already current are
// left alone; each rewrite replaces the file only once the new one is complete.
#include <cstdio>

#include "level/levelfile.h"
#include "level/readwrite.h"
#include "tools/level/tool.h"

static std::string changes(const LevelFileVersions& v) {
    std::string s;
    auto note = [&](const char* name, int from, int to) {
        if (from == -1 || from == to) return;
        s += (s.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(from) + " -> " +
             std::to_string(to);
    };
    note("LevelState", v.levelState, LEVELSTATE_VERSION);
    note("LevelParams", v.levelParams, LEVELPARAMS_VERSION);
    note("Room", v.room, ROOM_VERSION);
    note("EntityData", v.entityData, ENTITYDATA_VERSION);
    return s;
}

static int upgrade(const std::vector<std::string>& args) {
    if (args.empty()) {
        fprintf(stderr, "usage: lumenfold-level upgrade FILE...\n");
        return 2;
    }
    int status = 0;
    for (const std::string& path : args) {
        LevelState l;
        LevelFileVersions v;
        try {
            readlevel(path.c_str(), l, v);
            if (v.current()) {
                printf("%s: already current\n", path.c_str());
                continue;
            }
            writelevel(path.c_str(), l);
            printf("%s: upgraded (%s)\n", path.c_str(), changes(v).c_str());
        } catch (const LevelFileError& e) {
            fflush(stdout);
            fprintf(stderr, "%s\n", e.what());
            status = 1;
        }
    }
    return status;
}

static ToolCommandRegistrar registrar({"upgrade", "upgrade FILE...", upgrade});
