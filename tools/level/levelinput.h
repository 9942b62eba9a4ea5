// The levels the level tool plays and checks: level files, or level sources
// compiled in memory.
#pragma once

#include <string>

#include "tools/level/levelsource.h"

// True for a path naming a level source (.lua).
bool isLevelSource(const std::string& path);

// Makes the level at path (a .lua source or a level file) the level in memory,
// prepared for play without a screen. flags receives the source's flags (all
// off for a level file). On failure returns false; error then says why (for
// a level file the loader has already said why on standard error, and error
// is empty).
bool loadLevelForPlay(const std::string& path, std::string& error, SourceFlags* flags = nullptr);
