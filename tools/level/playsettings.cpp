#include "tools/level/playsettings.h"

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

bool takeSettingsOption(std::vector<std::string>& args, std::string& error) {
    playWithoutSettings();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--config") continue;
        if (i + 1 >= args.size()) {
            error = "--config needs a settings file";
            return false;
        }
        const std::string path = args[i + 1];
        args.erase(args.begin() + i, args.begin() + i + 2);
        return playUnderSettings(path, error);
    }
    return true;
}
