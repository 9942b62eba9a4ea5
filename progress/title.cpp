#include "progress/title.h"

int currange2_begin = 0, currange2_end = 10;
int currange3_begin = 0, currange3_end = 10;

// TODO(progress)
void draw_title() {}
void titleKeyUp() {}
