// Start-up layer: finds the game's data folder, makes it the working directory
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

// $LUMENFOLD_DATA when set; else the executable's own folder when it holds the
// settings (an installed copy); else the data folder of the source tree.
std::string dataDir() {
    const char* env = getenv("LUMENFOLD_DATA");
    if (env && *env) return env;
    std::string exe = executableDir();
    if (!exe.empty() && hasSettings(exe)) return exe;
    return LUMENFOLD_DATA_DIR;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string dir = dataDir();
    if (chdir(dir.c_str()) != 0) {
        fprintf(stderr, "lumenfold: cannot open the game folder %s: %s\n", dir.c_str(), strerror(errno));
        return 1;
    }
    // Custom chapters live in custom/; without it the game still runs.
    if (mkdir("custom", 0755) != 0 && errno != EEXIST)
        fprintf(stderr, "lumenfold: cannot create %s/custom: %s\n", dir.c_str(), strerror(errno));
    return SDL_main(argc, argv);
}
