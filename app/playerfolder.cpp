#include "app/playerfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "level/safefile.h"

namespace {

const char* const SHIPPED_FOLDERS[] = {"chapters", "routes", "ogg", "wav"};

bool isDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p for the folders the game itself owns; false with errno set.
bool makeFolders(const std::string& path) {
    if (path.empty()) return true;
    if (isDir(path)) return true;
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash))) return false;
    if (mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && isDir(path))) return true;
    if (errno == EEXIST) errno = ENOTDIR;
    return false;
}

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

void copyDefaultConfig(const std::string& dir, const std::string& share) {
    const std::string to = dir + "/settings/config.txt";
    struct stat st;
    if (lstat(to.c_str(), &st) == 0) return;  // the player's own, whatever it holds
    const std::string from = share + "/settings/config.txt";
    std::string bytes;
    if (!readWhole(from, bytes)) {
        fprintf(stderr, "lumenfold: cannot read the default settings %s: %s\n", from.c_str(),
                strerror(errno));
        return;
    }
    // A new file: replaceFile gives it the usual permissions and never leaves half of it.
    std::string why;
    if (!replaceFile(to, bytes, why))
        fprintf(stderr, "lumenfold: cannot write %s: %s\n", to.c_str(), why.c_str());
}

// Points dir/name at share/name, replacing a link in one rename.
void linkShipped(const std::string& dir, const std::string& share, const char* name) {
    const std::string target = share + "/" + name, link = dir + "/" + name;
    if (!isDir(target)) {
        fprintf(stderr, "lumenfold: the shipped folder %s is missing\n", target.c_str());
        return;
    }
    struct stat st;
    if (lstat(link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            fprintf(stderr, "lumenfold: %s is not a link to %s; it is used as it is\n", link.c_str(),
                    target.c_str());
            return;
        }
        char buf[4096];
        ssize_t n = readlink(link.c_str(), buf, sizeof buf);
        if (n >= 0 && (size_t)n < sizeof buf && target == std::string(buf, (size_t)n)) return;
    }
    const std::string temp = dir + "/." + name + ".link." + std::to_string(getpid());
    unlink(temp.c_str());
    if (symlink(target.c_str(), temp.c_str()) != 0 || rename(temp.c_str(), link.c_str()) != 0) {
        int err = errno;
        unlink(temp.c_str());
        fprintf(stderr, "lumenfold: cannot link %s to %s: %s\n", link.c_str(), target.c_str(), strerror(err));
    }
}

}  // namespace

std::string playerFolderPath() {
    const char* xdg = getenv("XDG_DATA_HOME");
    // Relative values are to be ignored, as the base directory rules say.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/lumenfold";
    const char* home = getenv("HOME");
    std::string h = home && *home ? home : "";
    if (h.empty()) {
        struct passwd* pw = getpwuid(getuid());
        if (pw && pw->pw_dir && *pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) return std::string();
    return h + "/.local/share/lumenfold";
}

bool preparePlayerFolder(const std::string& dir, const std::string& share, bool copyConfig) {
    for (const std::string& sub : {dir, dir + "/settings", dir + "/custom"}) {
        if (!makeFolders(sub)) {
            fprintf(stderr, "lumenfold: cannot create %s: %s\n", sub.c_str(), strerror(errno));
            return false;
        }
    }
    if (access(dir.c_str(), W_OK) != 0 || access((dir + "/settings").c_str(), W_OK) != 0) {
        fprintf(stderr, "lumenfold: cannot write in %s: %s\n", dir.c_str(), strerror(errno));
        return false;
    }
    if (copyConfig) copyDefaultConfig(dir, share);
    for (const char* name : SHIPPED_FOLDERS) linkShipped(dir, share, name);
    return true;
}
