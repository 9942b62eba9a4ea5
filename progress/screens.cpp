#include "progress/screens.h"

// TODO(progress)
bool draw_intro() { return false; }
bool draw_finishchapter() { return false; }
void interludeshow() {}
void interludemove() {}
void fadetoblack(bool) {}
