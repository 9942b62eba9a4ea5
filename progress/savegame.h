// Progress through the shipped chapters.
#pragma once

struct SaveData {
    bool completed[7][17] = {};
    bool canplay[7][17] = {};
};

extern SaveData savedata;
extern const int episodes_in_chapter[7];

void loadsavedata();
void savesavedata();
void calccanplays();
