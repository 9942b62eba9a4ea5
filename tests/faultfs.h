// Faults on disk for the fault tests: files and folders protected in a way
// that holds even for the superuser, and what a folder holds.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faultfs {

// Every file under dir (relative path -> content) and every folder ("/" suffix).
inline std::map<std::string, std::string> snapshot(const std::string& dir) {
    namespace fs = boost::filesystem;
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator it(dir), end; it != end; ++it) {
        std::string rel = it->path().string().substr(dir.size());
        if (fs::is_directory(it->path())) {
            files[rel + "/"] = "";
        } else {
            std::ifstream in(it->path().string(), std::ios::binary);
            files[rel] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// The names directly in dir, sorted.
inline std::vector<std::string> entries(const std::string& dir) {
    namespace fs = boost::filesystem;
    std::vector<std::string> names;
    boost::system::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline void setWritable(const std::string& dir, bool writable) {
    namespace fs = boost::filesystem;
    auto set = [&](const fs::path& p) {
        bool d = fs::is_directory(p);
        chmod(p.c_str(), writable ? (d ? 0755 : 0644) : (d ? 0555 : 0444));
    };
    set(dir);
    for (fs::recursive_directory_iterator it(dir), end; it != end; ++it) set(it->path());
}

// The unprivileged user "nobody" and its group, for whom permission bits hold.
constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

// For the life of the object, the calling thread's file operations are checked
// as those of "nobody" (setfsuid) when running as the superuser, who ignores
// permission bits; otherwise nothing changes.
struct AsUnprivileged {
    bool root = geteuid() == 0;
    AsUnprivileged() {
        if (root) {
            setfsgid(NOGROUP);
            setfsuid(NOBODY);
        }
    }
    ~AsUnprivileged() {
        if (root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;
};

// Hands path (a link itself, not what it names) to "nobody" when running as the
// superuser, so that AsUnprivileged may write there.
inline void giveAway(const std::string& path) {
    if (geteuid() == 0) lchown(path.c_str(), NOBODY, NOGROUP);
}

// Takes write permission from dir and everything in it for the life of the
// object, in a way that holds for the superuser too (AsUnprivileged). The
// working directory is made readable to that user.
struct ReadOnlyTree {
    std::string dir;
    std::optional<AsUnprivileged> as;
    explicit ReadOnlyTree(const std::string& d) : dir(d) {
        chmod(".", 0755);
        setWritable(dir, false);
        as.emplace();
    }
    ~ReadOnlyTree() {
        as.reset();
        setWritable(dir, true);
    }
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;
};

}  // namespace faultfs
