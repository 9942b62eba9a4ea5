#include "level/readwrite.h"

// TODO(level): archives, validation, blank level.
void blankLevel(LevelState&) {}
void readlevel(const char* path, LevelState&) { throw LevelFileError(std::string(path) + ": not implemented"); }
void writelevel(const char* path, const LevelState&) { throw LevelFileError(std::string(path) + ": not implemented"); }
bool loadLevelFile(const std::string&, LevelState&) { return false; }
bool saveLevelFile(const std::string&, const LevelState&) { return false; }
