// The title screens: main menu, chapter and level lists (sub-states 0 to 4).
#pragma once

#include <string>

extern int currange2_begin, currange2_end;
extern int currange3_begin, currange3_end;

void draw_title();
// The part of draw_title that keeps the scroll windows on the cursors (and
// applies resetlistbounds); it draws nothing.
void updateScrollWindows();
// Key release in sub-states 0 to 4 (the key is in event). May set titleLeave.
void titleKeyUp();

// Starts level `level` of a chapter of `count` levels chosen on a list, for
// play; false (with the loader's message) when its file cannot be used. The
// level lifecycle, which sits above the title screens, installs it.
extern bool (*startListedLevel)(const std::string& chapter, bool custom, int level, int count);
