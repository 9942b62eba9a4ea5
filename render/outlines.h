// Display lists: filled shapes, per-room walls and the entity figures.
#pragma once

extern bool allocated;
extern int lastroomcountallocated;

void buildLists();
void allocOutlineLists(int n);
void buildOutlines();
