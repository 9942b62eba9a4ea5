// The levels the level tool plays and checks: level files, or level sources
// compiled in memory.
#pragma once

#include <string>
#include <vector>

#include "tools/level/levelsource.h"

// True for a path naming a level source (.lua).
bool isLevelSource(const std::string& path);

// Makes the level at path (a .lua source or a level file) the level in memory,
// prepared for play without a screen. flags receives the source's flags (all
// off for a level file). On failure returns false; error then says why (for
// a level file the loader has already said why on standard error, and error
// is empty).
bool loadLevelForPlay(const std::string& path, std::string& error, SourceFlags* flags = nullptr);

// True for a folder (level sources are looked for in it).
bool isLevelFolder(const std::string& path);
// The level sources (<n>.lua) under path: a chapter folder, a folder of
// chapters, or one source; grouped by chapter folder, each in level order.
// Sets error and returns false when path is none of these.
bool findLevelSources(const std::string& path, std::vector<std::vector<std::string>>& chapters,
                      std::string& error);

// The puzzle levels before the source in its chapter folder: the levels of
// lower number that are neither pages of text nor the chapter's intro. Each
// is compiled into the level in memory, so load the level to play after.
int puzzleLevelsBefore(const std::string& source);
