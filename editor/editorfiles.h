// Level files of custom chapters as the editor moves them around: paths,
// shifting the numbered files up or down, and finding a chapter by name.
#pragma once

#include <string>

#include "level/levelstructs.h"

// "custom/" + chapter + "/" + n + ".dat"
std::string customLevelPath(const std::string& chapter, int n);

// Index of the custom chapter with exactly this name, or -1.
int findCustomChapter(const std::string& name);

// Writes a level file (writelevel); a failure is put on the notice line and
// the old file stays as it was.
[[nodiscard]] bool writeLevelFile(const std::string& path, const LevelState& l);

// Makes room for a new level at position at of a chapter of count levels:
// renames count-1 .. at up by one, highest first. A failed rename stops the
// sequence and the renames already made are undone. Returns false on failure
// (the message is already on standard error).
[[nodiscard]] bool shiftLevelsUp(const std::string& chapter, int at, int count);

// Inserts l as level at of a chapter of count levels (shift up, then write).
// On failure the chapter's files are as they were, as far as they can be put back.
[[nodiscard]] bool insertLevelFile(const std::string& chapter, int at, int count, const LevelState& l);

// Removes level n of a chapter of count levels and renames the following
// files down by one, lowest first. Stops at the first failure (never renames
// over a gap). Returns false on failure.
[[nodiscard]] bool deleteLevelFile(const std::string& chapter, int n, int count);

// Creates the folder custom/<chapter> when it is missing. Reports a failure.
[[nodiscard]] bool ensureChapterFolder(const std::string& chapter);
