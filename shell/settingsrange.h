// Settings the game cannot work with, brought into a range it can.
#pragma once

#include <string>
#include <vector>

// The largest window side accepted, and the size used instead of one out of range.
constexpr int MAX_WINDOW_SIDE = 8192;
constexpr int FALLBACK_WIDTH = 640, FALLBACK_HEIGHT = 480;
// The renderer counts its drawing budget in a float: past 2^24 subtracting one
// room from it no longer changes it.
constexpr float MAX_DRAW_BUDGET = 16777216.0f;

struct WindowSettings {
    int width, height;
    float maxdepth, maxrealdepth;
};

// Brings s into range and returns one line per setting changed, saying what
// was read and what is used instead. A window side below 1 or above
// MAX_WINDOW_SIDE replaces the whole size with the fallback; maxdepth goes into
// 0..MAX_DRAW_BUDGET and maxrealdepth to at least 0 (its upper bound is the GL
// matrix stack, applied when GL is up). Values in range, however large, stay:
// a deep budget only costs frame rate.
std::vector<std::string> bringIntoRange(WindowSettings& s);

// Music and interface-sound volume, each a share of full volume from 0 to 100.
constexpr float MAX_VOLUME_SETTING = 100;

struct VolumeSettings {
    float music, sound;
};

// Brings each volume into 0..MAX_VOLUME_SETTING and returns one line per
// volume changed: a number out of range is pinned to the nearer end; NaN (a
// value that is not a number) becomes full volume, as if the key were absent.
std::vector<std::string> bringVolumesIntoRange(VolumeSettings& s);
