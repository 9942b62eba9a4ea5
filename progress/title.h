// The title screens: main menu, chapter and level lists (sub-states 0 to 4).
#pragma once

extern int currange2_begin, currange2_end;
extern int currange3_begin, currange3_end;

void draw_title();
// Key release in sub-states 0 to 4 (the key is in event). May set titleLeave.
void titleKeyUp();
