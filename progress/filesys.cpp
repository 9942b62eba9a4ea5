#include "progress/filesys.h"

#include <algorithm>
#include <cstdio>

#include <boost/filesystem.hpp>

#include "progress/listmarks.h"
#include "shell/notice.h"

namespace fs = boost::filesystem;

std::vector<EpisodeDat> episodeList;
std::vector<EpisodeDat> customEpisodeList;

// Level files of one chapter directory: names ending in ".dat" (case matters)
// that are not hidden. Entries that cannot be read are skipped.
static int countLevelFiles(const fs::path& dir) {
    int count = 0;
    boost::system::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (it->path().extension().string() == ".dat") ++count;
    }
    return count;
}

// Every directory directly under root becomes one chapter, except hidden
// ones: a file manager's .thumbnails or a .git would otherwise take a
// chapter's place (and its progress row). A missing or unreadable root gives
// an empty list.
static void scanChapters(const char* root, std::vector<EpisodeDat>& list) {
    list.clear();
    boost::system::error_code ec;
    fs::directory_iterator it(root, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        boost::system::error_code sec;
        if (!fs::is_directory(it->status(sec)) || sec) continue;
        EpisodeDat e;
        e.name = name;
        e.levelCount = countLevelFiles(it->path());
        list.push_back(e);
    }
    std::sort(list.begin(), list.end(), compare_nocase);
}

void getEpisodeData() {
    scanChapters("chapters", episodeList);
    scanChapters("custom", customEpisodeList);
    // what the lists remember of the levels may have changed with them
    forgetStoryPages();
}

static signed char lowerAscii(char c) {
    signed char s = (signed char)c;
    if (s >= 'A' && s <= 'Z') s = (signed char)(s - 'A' + 'a');
    return s;
}

bool compare_nocase(const EpisodeDat& a, const EpisodeDat& b) {
    size_t i = 0;
    while (i < a.name.size() && i < b.name.size()) {
        signed char ca = lowerAscii(a.name[i]);
        signed char cb = lowerAscii(b.name[i]);
        if (ca < cb) return true;
        if (ca > cb) return false;
        ++i;
    }
    return a.name.size() < b.name.size();
}

bool renameFile(const std::string& from, const std::string& to) {
    boost::system::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        postNotice("cannot rename " + from + " to " + to + ": " + ec.message());
        return false;
    }
    return true;
}

bool removeEntry(const std::string& path) {
    boost::system::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::exists(st)) return true;
    if (fs::is_directory(st) && !fs::is_empty(path, ec)) {
        postNotice("cannot remove " + path + ": it is a folder that holds files");
        return false;
    }
    fs::remove(path, ec);
    if (ec) {
        postNotice("cannot remove " + path + ": " + ec.message());
        return false;
    }
    return true;
}

bool removeFolderIfEmpty(const std::string& path) {
    boost::system::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::is_directory(st) || !fs::is_empty(path, ec) || ec) return true;
    fs::remove(path, ec);
    if (ec) {
        postNotice("cannot remove " + path + ": " + ec.message());
        return false;
    }
    return true;
}
