// Start-up layer: finds the game's folder, makes it the working directory
// (every file is addressed relative to it) and hands over to the game.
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
    std::string dir;       // the working directory
    bool canSave = true;   // false: nothing may be written there
};

// $LUMENFOLD_DATA when set; else the executable's own folder when it holds the
// settings (a copy of the whole game folder); else, for an installed game
// (the share folder found from the executable), the player's own folder; else
// the data folder of the source tree, reading what this build made.
GameFolder gameFolder() {
    const char* env = getenv("LUMENFOLD_DATA");
    if (env && *env) return {env};
    std::string exe = executableDir();
    if (!exe.empty() && hasSettings(exe)) return {exe};
    std::string share = exe.empty() ? std::string() : realPath(exe + "/" + LUMENFOLD_SHARE_FROM_BIN);
    if (!share.empty() && hasSettings(share)) {
        std::string player = playerFolderPath();
        if (player.empty())
            fprintf(stderr, "lumenfold: neither XDG_DATA_HOME nor a home folder is known\n");
        else if (preparePlayerFolder(player, share, true))
            return {player};
        fprintf(stderr, "lumenfold: playing from %s without saving progress\n", share.c_str());
        return {share, false};
    }
    // Source tree: the settings and the player's files are in data/, the
    // chapters, music and sound in this build's content folder.
    preparePlayerFolder(LUMENFOLD_DATA_DIR, LUMENFOLD_CONTENT_DIR, false);
    return {LUMENFOLD_DATA_DIR};
}

}  // namespace

int main(int argc, char* argv[]) {
    GameFolder folder = gameFolder();
    const std::string& dir = folder.dir;
    if (chdir(dir.c_str()) != 0) {
        fprintf(stderr, "lumenfold: cannot open the game folder %s: %s\n", dir.c_str(), strerror(errno));
        return 1;
    }
    if (!folder.canSave) {
        keepProgressInMemory("the player's folder cannot be written");
        return SDL_main(argc, argv);
    }
    // Custom chapters live in custom/; without it the game still runs.
    if (mkdir("custom", 0755) != 0 && errno != EEXIST)
        fprintf(stderr, "lumenfold: cannot create %s/custom: %s\n", dir.c_str(), strerror(errno));
    return SDL_main(argc, argv);
}
