/*
 * Opens a path only when it names a regular file. openRegularFile opens without blocking, checks
 * the type with fstat on the opened descriptor, and closes and refuses anything else with a
 * reason. readRegularFile uses it to read the whole content in 64 KiB reads. Each failure path
 * saves errno before close or strerror can change it, then restores it for the caller.
 */
#include "level/readfile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Maps each non-regular file type to the reason text openRegularFile reports.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a pipe (FIFO), not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    return "is not a regular file";
}

}  // namespace

int openRegularFile(const std::string& path, std::string& why) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting for one; O_NOCTTY: a terminal never becomes ours.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        why = std::strerror(err);
        errno = err;
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        why = std::strerror(err);
        errno = err;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        why = kindOf(st.st_mode);
        errno = EINVAL;
        return -1;
    }
    // A regular file never blocks, but the readers expect ordinary reads.
    int flags = fcntl(fd, F_GETFL);
    // If F_GETFL fails, the descriptor is returned still non-blocking.
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool readRegularFile(const std::string& path, std::string& bytes, std::string& why, size_t limit) {
    bytes.clear();
    int fd = openRegularFile(path, why);
    if (fd < 0) return false;
    char buf[65536];
    // The limit is checked before each read, so the content can pass the limit by up to one
    // buffer. With limit 0 and a non-empty file, one read still runs and bytes ends up holding up
    // to 65536 bytes.
    while (bytes.size() <= limit) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // An interrupted read is retried rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            why = std::strerror(err);
            ::close(fd);
            errno = err;
            return false;
        }
        // A zero-byte read is end of file.
        if (n == 0) break;
        bytes.append(buf, (size_t)n);
    }
    ::close(fd);
    return true;
}
