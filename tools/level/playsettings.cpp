/*
 * Chooses what settings the level tool plays under: with none, WALLSLIDE is cleared; with a
 * settings file loaded, WALLSLIDE takes the file's wall-slide value.
 */
#include "tools/level/playsettings.h"

#include <cstdio>

#include "gameplay/movement.h"
#include "shell/config.h"

bool playUnderSettings(const std::string& path, std::string& error) {
    std::string why;
    if (!readSettingsFile(path.c_str(), why)) {
        error = "cannot load the settings " + path + ": " + why;
        return false;
    }
    WALLSLIDE = getwallslide();
    return true;
}

void playWithoutSettings() { WALLSLIDE = false; }

bool takeSettingsOption(std::vector<std::string>& args) {
    // Clears settings first, so a command without --config never keeps a value from earlier.
    playWithoutSettings();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--config") continue;
        // Kept when --config is the last argument and no file follows.
        std::string error = "--config needs a settings file";
        if (i + 1 < args.size()) {
            const std::string path = args[i + 1];
            // Option and file are removed before loading, so args lose them even when loading
            // fails; only the first --config is taken.
            args.erase(args.begin() + i, args.begin() + i + 2);
            if (playUnderSettings(path, error)) return true;
        }
        fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}
