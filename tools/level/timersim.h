// Playing a timer level without a screen: a simple fleeing player against the
// level's real chasers, frame by frame, for the whole time.
#pragma once

#include <string>

// Plays the level held in the global level (already prepared as for play:
// per-room tables sized, portal ratios built) for its timer's frames. The
// player, each frame, looks a short way ahead along every key combination and
// takes the one that keeps it farthest from being caught. Returns true when it
// lasts the whole time (or a doctor reaches it first); otherwise false with
// why set. Leaves the level's player and entities as the play left them.
bool fleeingPlaySurvives(std::string& why);

// Makes the global level, just read from a file, ready for play without a
// screen or sound: the per-room tables, portal counts and ratios.
void prepareLevelForSimulation();
