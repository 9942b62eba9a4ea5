// The window and the drawing limits, for the whole run. Written once by the
// shell's start-up from the settings (init, init_GL); read by the drawing code.
#pragma once

extern int SCREEN_WIDTH;
extern int SCREEN_HEIGHT;
extern bool FULLSCREEN;
// The renderer's budget of room copies per frame, and its deepest real
// recursion (no deeper than the modelview matrix stack allows).
extern float MAXDEPTH;
extern float MAXREALDEPTH;
// The head-up display of play (render/hud.h) and the wider heading mark.
extern bool HUD;
// The play view keeps the level's proportions: one unit is as many pixels
// across as down, and the longer window axis shows more of the level.
// Off, the view stretches over the whole window on both axes.
extern bool KEEPASPECT;
// Walls drawn several pixels wide (the rule is in render/wallwidth.h) and a
// tick at each end of every door; off, walls are the one-pixel lines they
// always were.
extern bool BOLDWALLS;
