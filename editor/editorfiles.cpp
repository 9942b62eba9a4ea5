/*
 * Keeps a custom chapter's numbered level files, custom/<chapter>/<n>.dat, contiguous as levels
 * are inserted or deleted. Inserting shifts files up highest first and then writes the new level,
 * moving the shifted files back if a step fails. Deleting removes one file and renames the later
 * ones down, lowest first. Each operation returns false on failure.
 */
#include "editor/editorfiles.h"

#include <cstdio>

#include <boost/filesystem.hpp>

#include "level/readwrite.h"
#include "progress/filesys.h"
#include "shell/notice.h"
#include "shell/stringify.h"

namespace fs = boost::filesystem;

std::string customLevelPath(const std::string& chapter, int n) {
    return "custom/" + chapter + "/" + stringify(n) + ".dat";
}

int findCustomChapter(const std::string& name) {
    for (size_t i = 0; i < customEpisodeList.size(); ++i)
        if (customEpisodeList[i].name == name) return (int)i;
    return -1;
}

// Moves files back down after a partial shift up: j+1 -> j for j in [from, to).
static void undoShiftUp(const std::string& chapter, int from, int to) {
    // Ascending order works because slot j is free after the shift: file j+1 still sits at j+2
    // until it is moved back.
    for (int j = from; j < to; ++j)
        if (!renameFile(customLevelPath(chapter, j + 1), customLevelPath(chapter, j))) return;
}

bool shiftLevelsUp(const std::string& chapter, int at, int count) {
    // Highest first, so each target number is already free: with count 3 and at 1, this renames 2
    // to 3, then 1 to 2.
    for (int j = count - 1; j >= at; --j) {
        std::string to = customLevelPath(chapter, j + 1);
        boost::system::error_code ec;
        bool taken = fs::exists(to, ec);
        // a chapter with a hole in its numbering must not lose the file past it
        if (taken) postNotice("cannot move a level onto " + to + ": the file exists");
        if (taken || !renameFile(customLevelPath(chapter, j), to)) {
            // Only files above j were moved, so only those go back down.
            undoShiftUp(chapter, j + 1, count);
            return false;
        }
    }
    return true;
}

bool writeLevelFile(const std::string& path, const LevelState& l) {
    try {
        writelevel(path.c_str(), l);
        return true;
    } catch (const LevelFileError& e) {
        postNotice(e.what());
        return false;
    }
}

bool insertLevelFile(const std::string& chapter, int at, int count, const LevelState& l) {
    if (!shiftLevelsUp(chapter, at, count)) return false;
    if (!writeLevelFile(customLevelPath(chapter, at), l)) {
        // The shift left slot at empty, so moving at+1 through count down by one restores the old
        // numbering.
        undoShiftUp(chapter, at, count);
        return false;
    }
    return true;
}

bool deleteLevelFile(const std::string& chapter, int n, int count) {
    if (!removeEntry(customLevelPath(chapter, n))) return false;
    // A failed rename here is not undone, so slot k-1 stays empty.
    for (int k = n + 1; k < count; ++k)
        if (!renameFile(customLevelPath(chapter, k), customLevelPath(chapter, k - 1))) return false;
    return true;
}

bool ensureChapterFolder(const std::string& chapter) {
    boost::system::error_code ec;
    fs::path dir = fs::path("custom") / chapter;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directory(dir, ec);
    // Either an error code or a path that is still not a directory counts as failure.
    if (ec || !fs::is_directory(dir)) {
        postNotice("cannot create folder " + dir.string() + ": " +
                   (ec ? ec.message() : std::string("not a folder")));
        return false;
    }
    return true;
}
