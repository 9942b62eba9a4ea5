#include "render/outlines.h"

bool allocated = false;
int lastroomcountallocated = 80;

// TODO(render)
void buildLists() {}
void allocOutlineLists(int) {}
void buildOutlines() {}
