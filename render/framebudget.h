// The frame budget (the framebudget setting): when drawing a frame takes
// longer than the budget, the renderer draws fewer room copies on the frames
// that follow, the deepest first, and gives them back as frames get cheap.
// Without a budget it draws every copy, as it always has.
//
// The renderer lays out at most frameWorkLimit() of drawing work a frame
// (copyWork, render/copyplan.h) and says what it laid out; the game says how
// long the frame then took. Two frames in a row over the budget, or one far
// over it, cut the limit in proportion, never below a quarter of the level's
// first limit; a cheap frame whose copies were cut raises it again.
#pragma once

// Milliseconds a frame's drawing may take; 0 for no budget.
void setFrameBudget(float ms);
float frameBudgetMs();
// A level starts: its first frames get the limit a frame of the budget's
// length holds on this machine (without a budget, none).
void frameBudgetLevelStarted();
// The drawing work the next frame may lay out: unbounded without a budget.
double frameWorkLimit();
// The work the renderer laid out for the frame, and whether the limit cut it.
void frameLaidOut(double work, bool cut);
// The time the frame took to draw, from clearing it to showing it.
void frameDrawn(double ms);
