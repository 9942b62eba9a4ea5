// Settings the game cannot work with, brought into a range it can.
#pragma once

#include <string>
#include <vector>

// The largest window side accepted, and the size used instead of one out of
// range. Measured with bench_renderer's worst levels (one room glued to itself
// on every side) on Mesa's software renderer: at 4096 by 4096 a frame of them
// costs some 0.7 s of CPU time even with maxdepth 0, the rooms next to the
// player's filling the window; twice that side would take seconds a frame.
constexpr int MAX_WINDOW_SIDE = 4096;
constexpr int FALLBACK_WIDTH = 640, FALLBACK_HEIGHT = 480;
// The most room copies a frame may be given (maxdepth), and the most
// maxdepth times the window's pixels: a frame of the worst level costs its
// copies' draw calls and the pixels they fill, and with these limits it stays
// under 0.7 s of CPU time on the same machine at every window size (2000 at
// 640 by 480 and smaller, 500 at 1280 by 960, 296 at 1920 by 1080, 36 at
// 4096 by 4096).
constexpr float MAX_DRAW_BUDGET = 2000;
constexpr double MAX_DRAW_BUDGET_PIXELS = 2000.0 * 640 * 480;

// The largest maxdepth accepted for a window of w by h pixels.
float maxDrawBudget(int width, int height);

struct WindowSettings {
    int width, height;
    float maxdepth, maxrealdepth;
};

// Brings s into range and returns one line per setting changed, saying what
// was read and what is used instead. A window side below 1 or above
// MAX_WINDOW_SIDE replaces the whole size with the fallback; maxdepth goes into
// 0..maxDrawBudget of the window used, and maxrealdepth to at least 0 (its
// upper bound is the GL matrix stack, applied when GL is up).
std::vector<std::string> bringIntoRange(WindowSettings& s);

// The frame budget, in milliseconds: 0 is none (the key absent or false).
// Below MIN_FRAME_BUDGET not even the player's own room can be drawn on this
// machine (a frame of the simplest level takes some 1.5 ms at 640 by 480);
// above MAX_FRAME_BUDGET a frame may hold the game for more than a second.
constexpr float MIN_FRAME_BUDGET = 5, MAX_FRAME_BUDGET = 1000;

// Brings a budget into MIN_FRAME_BUDGET..MAX_FRAME_BUDGET (0 stays: none) and
// returns the line saying so; NaN (a value that is no number) becomes none.
std::vector<std::string> bringFrameBudgetIntoRange(float& ms);

// Music and interface-sound volume, each a share of full volume from 0 to 100.
constexpr float MAX_VOLUME_SETTING = 100;

struct VolumeSettings {
    float music, sound;
};

// Brings each volume into 0..MAX_VOLUME_SETTING and returns one line per
// volume changed: a number out of range is pinned to the nearer end; NaN (a
// value that is not a number) becomes full volume, as if the key were absent.
std::vector<std::string> bringVolumesIntoRange(VolumeSettings& s);
