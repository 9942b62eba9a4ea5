#include "tools/level/levelinput.h"

#include "level/readwrite.h"
#include "tools/level/timersim.h"

bool isLevelSource(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".lua") == 0;
}

bool loadLevelForPlay(const std::string& path, std::string& error, SourceFlags* flags) {
    error.clear();
    if (flags) *flags = SourceFlags();
    if (isLevelSource(path)) {
        if (!compileLevelSource(path, error, flags)) return false;
    } else if (!loadLevelFile(path, level)) {
        return false;
    }
    prepareLevelForSimulation();
    return true;
}
