// Start-up layer: finds the game's folder, makes it the working directory
// (every file is addressed relative to it) and hands over to the game.
//
// The binary holds no path of the machine it was built on: an installed game
// finds what it ships from where it runs (../share/lumenfold beside its bin/
// folder), a copy of a whole game folder from its own folder, and a build tree
// is pointed at its folders by tools/play.sh (LUMENFOLD_DATA, LUMENFOLD_SHARE).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"
#include "app/playerfolder.h"
#include "progress/savegame.h"
#include "shell/config.h"
#include "shell/notice.h"

namespace {

bool hasSettings(const std::string& dir) {
    struct stat st;
    return stat((dir + "/settings/config.txt").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string executableDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    std::string path(buf, (size_t)n);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

struct GameFolder {
    std::string dir;          // the working directory; empty: none found
    std::string noSaving;     // why nothing may be written there ("" when it may)
    std::string settingsFrom; // the settings to read when the folder has none
};

// Plays in the player's own folder, reading what is there even when it cannot
// be written; without one, from share itself.
GameFolder playerGame(const std::string& player, const std::string& share, bool copyConfig) {
    if (player.empty())
        return {share, "neither XDG_DATA_HOME nor a home folder is known", ""};
    PreparedFolder prepared = preparePlayerFolder(player, share, copyConfig);
    if (!prepared.usable) {
        fprintf(stderr, "lumenfold: playing from %s without saving progress\n", share.c_str());
        return {share, prepared.problem, ""};
    }
    return {player, prepared.problem, share + "/settings/config.txt"};
}

// $LUMENFOLD_DATA when set (a whole game folder; with $LUMENFOLD_SHARE, a
// player's folder whose shipped parts come from there); else the executable's
// own folder when it holds the settings (a copy of the whole game folder);
// else, for an installed game, the player's own folder. Nothing else: a binary
// that finds none of these says so and stops.
GameFolder gameFolder(std::string& missing) {
    const char* env = getenv("LUMENFOLD_DATA");
    const char* shareEnv = getenv("LUMENFOLD_SHARE");
    if (env && *env) {
        if (shareEnv && *shareEnv) return playerGame(env, shareEnv, false);
        return {env, "", ""};
    }
    std::string exe = executableDir();
    if (!exe.empty() && hasSettings(exe)) return {exe, "", ""};
    const std::string wanted = exe.empty() ? std::string("../share/lumenfold")
                                           : exe + "/" + LUMENFOLD_SHARE_FROM_BIN;
    std::string share = exe.empty() ? std::string() : realPath(wanted);
    if (!share.empty() && hasSettings(share)) return playerGame(playerFolderPath(), share, true);
    missing = wanted;
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string missing;
    GameFolder folder = gameFolder(missing);
    if (folder.dir.empty()) {
        fprintf(stderr,
                "lumenfold: the game's shared folder %s (with settings/config.txt) is missing; "
                "reinstall the game, or set LUMENFOLD_DATA to a game folder\n",
                missing.c_str());
        return 1;
    }
    const std::string& dir = folder.dir;
    if (chdir(dir.c_str()) != 0) {
        fprintf(stderr, "lumenfold: cannot open the game folder %s: %s\n", dir.c_str(), strerror(errno));
        return 1;
    }
    if (!folder.settingsFrom.empty()) useSettingsWhenMissing(folder.settingsFrom);
    if (!folder.noSaving.empty()) {
        // Said on screen for the whole run: a game started from the menu has
        // no terminal to read it on.
        keepProgressInMemory(folder.noSaving);
        setStandingNotice("progress is not saved: " + folder.noSaving);
        return SDL_main(argc, argv);
    }
    // Custom chapters live in custom/; without it the game still runs.
    if (mkdir("custom", 0755) != 0 && errno != EEXIST)
        fprintf(stderr, "lumenfold: cannot create %s/custom: %s\n", dir.c_str(), strerror(errno));
    // Temporary files of saves a killed run never finished.
    removeStaleTemporariesIn(".");
    return SDL_main(argc, argv);
}
