// Faults on disk for the fault tests: folders made read-only in a way that
// holds even for the superuser, and snapshots of what a folder holds.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <string>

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

inline void setWritable(const std::string& dir, bool writable) {
    namespace fs = boost::filesystem;
    auto set = [&](const fs::path& p) {
        bool d = fs::is_directory(p);
        chmod(p.c_str(), writable ? (d ? 0755 : 0644) : (d ? 0555 : 0444));
    };
    set(dir);
    for (fs::recursive_directory_iterator it(dir), end; it != end; ++it) set(it->path());
}

// Takes write permission from dir and everything in it for the life of the
// object. The superuser ignores permission bits, so when running as root the
// calling thread also takes the file-system identity of the unprivileged user
// "nobody" (setfsuid), for which the bits hold. The working directory is made
// readable to that user.
struct ReadOnlyTree {
    static constexpr uid_t NOBODY = 65534;
    std::string dir;
    bool root = geteuid() == 0;
    explicit ReadOnlyTree(const std::string& d) : dir(d) {
        chmod(".", 0755);
        setWritable(dir, false);
        if (root) {
            setfsgid(NOBODY);
            setfsuid(NOBODY);
        }
    }
    ~ReadOnlyTree() {
        if (root) {
            setfsuid(0);
            setfsgid(0);
        }
        setWritable(dir, true);
    }
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;
};

}  // namespace faultfs
