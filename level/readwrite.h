// The blank level and level files (Boost text archives).
#pragma once

#include <stdexcept>
#include <string>

#include "level/levelstructs.h"

// A level file that cannot be read, used or written. what() is one line that
// names the file and the fault.
struct LevelFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The room slots of the blank level.
constexpr int BLANK_ROOMS = 80;
// The stored fields of the editor's blank level: one square room 0 with no
// portal, the player at its centre, no objective, the default colours.
// (blankLevel also makes it the level in play.)
void blankLevelFields(LevelState& l);

// Reads the stored fields of l from path. On any failure throws LevelFileError
// and leaves l exactly as it was. Doors of free slots that lead nowhere are
// read as walls; such a door in a room the player can reach is a failure.
void readlevel(const char* path, LevelState& l);
// Writes l to path, replaced whole (replaceFile: links followed, a read-only
// file refused). A level the loader would refuse (levelFault) is not written.
// On failure throws LevelFileError and leaves any old file intact.
void writelevel(const char* path, const LevelState& l);

// The bytes writelevel puts in a level file.
std::string levelText(const LevelState& l);

// The same, reporting a failure on standard error instead of throwing.
[[nodiscard]] bool loadLevelFile(const std::string& path, LevelState& l);
[[nodiscard]] bool saveLevelFile(const std::string& path, const LevelState& l);
