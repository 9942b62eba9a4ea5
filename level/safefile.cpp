#include "level/safefile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool failed(std::string& why, const std::string& what, int err) {
    why = what.empty() ? std::strerror(err) : what + ": " + std::strerror(err);
    return false;
}

// The file a plain write to path would land in: the last part of the path is
// followed from link to link (as the system does, up to 40 of them) until it
// names something that is not a link, or nothing yet.
bool followLinks(std::string& path, std::string& why) {
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> target(PATH_MAX);
        ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return failed(why, "following the link", errno);
        if ((size_t)n == target.size()) return failed(why, "following the link", ENAMETOOLONG);
        std::string next(target.data(), (size_t)n);
        // A relative link is read from the folder that holds it.
        path = next[0] == '/' ? next : folderOf(path) + "/" + next;
    }
    return failed(why, "", ELOOP);
}

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= (size_t)n;
    }
    return true;
}

}  // namespace

bool replaceFile(const std::string& path, const std::string& bytes, std::string& why) {
    std::string target = path;
    if (!followLinks(target, why)) return false;

    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists) {
        // Renaming over something else would swap a folder or a device for a file.
        if (S_ISDIR(old.st_mode)) return failed(why, "replacing the file", EISDIR);
        if (!S_ISREG(old.st_mode)) {
            why = "replacing the file: not a regular file";
            return false;
        }
        // The rename needs only the folder's permission; the file's own is the
        // one the user set, so ask what an open for writing would be told.
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return failed(why, "", errno);
    }

    // Beside the file it replaces, so that the rename stays on one file system.
    // The name is cut short enough to leave room for the suffix.
    std::string tmp = folderOf(target) + "/" + nameOf(target).substr(0, NAME_MAX - 11) + ".tmp-XXXXXX";
    int fd = mkstemp(&tmp[0]);
    if (fd < 0) return failed(why, "", errno);
    // Held until the file is renamed or removed: removeStaleTemporaries
    // leaves a locked temporary file alone, its writer being still at work.
    (void)flock(fd, LOCK_EX | LOCK_NB);

    auto abandon = [&](const char* what) {
        int err = errno;
        if (fd >= 0) close(fd);
        unlink(tmp.c_str());
        return failed(why, what, err);
    };

    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
        // Keep the owner where the system lets us, else at least the group;
        // only the superuser may give a file away, so neither is an error.
        bool owned = fchown(fd, old.st_uid, old.st_gid) == 0 || fchown(fd, (uid_t)-1, old.st_gid) == 0;
        (void)owned;
    } else {
        // mkstemp makes the file private; a new file gets the usual permissions.
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // After the change of owner, which may clear the set-id bits.
    if (fchmod(fd, mode) != 0) return abandon("setting permissions");
    if (!writeAll(fd, bytes)) return abandon("writing");
    if (fsync(fd) != 0) return abandon("flushing");
    int closed = close(fd);
    fd = -1;
    if (closed != 0) return abandon("closing");
    if (rename(tmp.c_str(), target.c_str()) != 0) return abandon("replacing the file");

    // Make the rename itself durable; a failure here loses nothing.
    int dir = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool isReplaceTemporaryName(const std::string& name) {
    static const std::string mark = ".tmp-";
    const size_t suffix = mark.size() + 6;
    if (name.size() <= suffix || name.compare(name.size() - suffix, mark.size(), mark) != 0) return false;
    for (size_t i = name.size() - 6; i < name.size(); ++i)
        if (!isalnum((unsigned char)name[i])) return false;
    return true;
}

int removeStaleTemporaries(const std::string& folder) {
    // Younger than this, a temporary file may be one another process has just
    // made and not yet locked.
    const time_t settleSeconds = 5;
    DIR* d = opendir(folder.c_str());
    if (!d) return 0;
    int removed = 0;
    const time_t now = time(nullptr);
    while (struct dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (!isReplaceTemporaryName(name)) continue;
        const std::string path = folder + "/" + name;
        // Never follows a link, never blocks on what it opens.
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= settleSeconds &&
            flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Still the same file under that name?
            struct stat named;
            if (lstat(path.c_str(), &named) == 0 && named.st_ino == st.st_ino && named.st_dev == st.st_dev &&
                unlink(path.c_str()) == 0)
                ++removed;
        }
        close(fd);
    }
    closedir(d);
    return removed;
}
