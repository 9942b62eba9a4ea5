#include "app/playerfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "level/readfile.h"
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

void copyDefaultConfig(const std::string& dir, const std::string& share) {
    const std::string to = dir + "/settings/config.txt";
    struct stat st;
    if (lstat(to.c_str(), &st) == 0) return;  // the player's own, whatever it holds
    const std::string from = share + "/settings/config.txt";
    std::string bytes, why;
    if (!readRegularFile(from, bytes, why)) {
        fprintf(stderr, "lumenfold: cannot read the default settings %s: %s\n", from.c_str(), why.c_str());
        return;
    }
    // A new file: replaceFile gives it the usual permissions and never leaves half of it.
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

PreparedFolder preparePlayerFolder(const std::string& dir, const std::string& share, bool copyConfig) {
    PreparedFolder result;
    auto problem = [&](const std::string& what, const std::string& path, int err) {
        if (!result.problem.empty()) return;
        result.problem = what + " " + path + ": " + strerror(err);
        fprintf(stderr, "lumenfold: %s\n", result.problem.c_str());
    };
    if (!makeFolders(dir)) {
        problem("cannot create", dir, errno);
        return result;
    }
    // From here on the folder holds the player's files: they are read even
    // when the rest cannot be made or written (a read-only mount, settings/
    // without write permission, a file named custom).
    result.usable = true;
    for (const std::string& sub : {dir + "/settings", dir + "/custom"})
        if (!makeFolders(sub)) problem("cannot create", sub, errno);
    for (const std::string& sub : {dir, dir + "/settings"})
        if (result.problem.empty() && faccessat(AT_FDCWD, sub.c_str(), W_OK, AT_EACCESS) != 0)
            problem("cannot write in", sub, errno);
    // What can still be made is made (each failure said on its own): the
    // shipped folders are needed to play at all.
    if (copyConfig) copyDefaultConfig(dir, share);
    for (const char* name : SHIPPED_FOLDERS) linkShipped(dir, share, name);
    return result;
}

void removeStaleTemporariesIn(const std::string& dir) {
    removeStaleTemporaries(dir + "/settings");
    DIR* d = opendir((dir + "/custom").c_str());
    if (!d) return;
    while (struct dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string chapter = dir + "/custom/" + e->d_name;
        if (isDir(chapter)) removeStaleTemporaries(chapter);
    }
    closedir(d);
}
