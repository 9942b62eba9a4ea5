#include "progress/savegame.h"

SaveData savedata;
const int episodes_in_chapter[7] = {9, 9, 17, 9, 7, 6, 9};

// TODO(progress)
void loadsavedata() {}
void savesavedata() {}
void calccanplays() {}
