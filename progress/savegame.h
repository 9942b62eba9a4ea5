// Progress through the shipped chapters.
#pragma once

#include <string>

// The save tables have a row for each of the shipped chapters and a column
// for each level of the longest one.
constexpr int SAVE_CHAPTERS = 7;
constexpr int SAVE_LEVELS = 17;

struct SaveData {
    bool completed[SAVE_CHAPTERS][SAVE_LEVELS] = {};
    bool canplay[SAVE_CHAPTERS][SAVE_LEVELS] = {};
};

extern SaveData savedata;
extern const int episodes_in_chapter[SAVE_CHAPTERS];

void loadsavedata();
void savesavedata();
void calccanplays();
// For the rest of the run progress is kept in memory only: savesavedata says
// why (for example "the player's folder cannot be written") and writes nothing.
void keepProgressInMemory(const std::string& why);
