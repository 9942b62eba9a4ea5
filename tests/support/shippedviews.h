// The shipped levels as the game builds them, and the views of each met on
// walks from its start: what bench_shipped times and the drawing tests compare.
#pragma once

#include <string>
#include <vector>

#include "level/levelstructs.h"

// The shipped level files of the content folder, chapter by chapter, level by
// level ("<chapter>/<n>" and the file's path).
struct ShippedLevel {
    std::string name, path;
};
std::vector<ShippedLevel> shippedLevels();

// Reads the level at path into the level in play, ready to be drawn as a
// level start makes it (its head-up display counts from here, the frame
// budget starts over); its goals are
// switched off, since walks only look. False when the file cannot be read.
bool loadLevelToLook(const std::string& path);

// The start of the level in play, then a view every `every` steps of four
// walks from it (headings start + 0, 90, 180 and 270 degrees, the game's
// forward step, turning 2 radians where a step is blocked), labelled
// "start" and "h<heading>s<step>". The player is left at the start.
struct View {
    std::string label;
    PlayerPos at;
};
std::vector<View> walkViews(int steps = 240, int every = 40);
