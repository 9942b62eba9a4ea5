/*
 * Turns level paths into the level in memory and finds the numbered sources of chapter folders.
 * loadLevelForPlay compiles a source or reads a level file into the global level, then prepares it
 * for simulation. findLevelSources groups sources by chapter through numberedSources, which orders
 * them by number. puzzleLevelsBefore compiles each earlier source of a chapter in turn, only to
 * read its flags and params.
 */
#include "tools/level/levelinput.h"

#include <algorithm>

#include <boost/filesystem.hpp>

#include "level/objective.h"
#include "level/readwrite.h"
#include "tools/level/timersim.h"

bool isLevelSource(const std::string& path) {
    // A bare ".lua" is not a source, because at least one character must come before the
    // extension.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".lua") == 0;
}

bool loadLevelForPlay(const std::string& path, std::string& error, SourceFlags* flags) {
    error.clear();
    // Cleared first so that a level file, which has no flags, reports them all off.
    if (flags) *flags = SourceFlags();
    if (isLevelSource(path)) {
        if (!compileLevelSource(path, error, flags)) return false;
    } else if (!loadLevelFile(path, level)) {
        return false;
    }
    prepareLevelForSimulation();
    return true;
}

namespace {

namespace fs = boost::filesystem;

// The numbered sources of one folder, in level order.
std::vector<std::string> numberedSources(const fs::path& dir) {
    // Each path is paired with its stem's number so that sorting orders by value: 10.lua follows
    // 9.lua rather than 1.lua.
    std::vector<std::pair<long, std::string>> found;
    boost::system::error_code ec;
    // An error ends the walk quietly, so a folder that cannot be read gives an empty list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path p = it->path();
        const std::string stem = p.stem().string();
        // At most six digits keeps std::stol in range, and stems that are not all digits are
        // skipped.
        if (p.extension() != ".lua" || stem.empty() || stem.size() > 6 ||
            stem.find_first_not_of("0123456789") != std::string::npos)
            continue;
        found.push_back({std::stol(stem), p.string()});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

}  // namespace

bool isLevelFolder(const std::string& path) {
    boost::system::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

bool findLevelSources(const std::string& path, std::vector<std::vector<std::string>>& chapters,
                      std::string& error) {
    boost::system::error_code ec;
    const fs::path p(path);
    // A single file is taken as a one-level chapter, whatever its extension.
    if (fs::is_regular_file(p, ec)) {
        chapters.push_back({path});
        return true;
    }
    if (!fs::is_directory(p, ec)) {
        error = path + ": no such level source or folder";
        return false;
    }
    // A folder's own sources take precedence. Subfolders are searched only when it has none, and
    // only one level deep.
    std::vector<std::string> own = numberedSources(p);
    if (!own.empty()) {
        chapters.push_back(own);
        return true;
    }
    std::vector<std::string> dirs;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
        if (fs::is_directory(it->path(), ec)) dirs.push_back(it->path().string());
    // Chapters come in path-name order, which is lexical, not numeric.
    std::sort(dirs.begin(), dirs.end());
    bool any = false;
    for (const std::string& d : dirs) {
        std::vector<std::string> list = numberedSources(d);
        if (list.empty()) continue;
        chapters.push_back(list);
        any = true;
    }
    if (!any) error = path + ": holds no level sources (<n>.lua) nor chapter folders of them";
    return any;
}

int puzzleLevelsBefore(const std::string& source) {
    const fs::path self(source);
    int count = 0;
    for (const std::string& other : numberedSources(self.parent_path().empty() ? fs::path(".") : self.parent_path())) {
        boost::system::error_code ec;
        // equivalent compares the files themselves, so ./3.lua matches 3.lua. If the source is not
        // one of the numbered ones, every numbered source is counted.
        if (fs::equivalent(fs::path(other), self, ec)) break;
        std::string error;
        SourceFlags flags;
        // A source that fails to compile is not counted.
        if (compileLevelSource(other, error, &flags) && !flags.intro && !isTextOnlyArea(level.params)) ++count;
    }
    return count;
}
