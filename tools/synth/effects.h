// Effects on one period of a looping piece: each works in its periodic steady
// state, so whatever rings past the end of the period lands at its start,
// exactly as it will when the track loops.
#pragma once

#include <vector>

// Feedback echo: taps delay, 2 delay, ... each feedback times the one before.
void periodicEcho(std::vector<float>& buf, long delay, float feedback, float mix);
// A small room: four damped combs in parallel and two all-passes after them.
void periodicReverb(std::vector<float>& buf, float room, float mix);
// One-pole low-pass.
void periodicLowPass(std::vector<float>& buf, float cutoff);

// Where a loop should begin: the quietest zero crossing in [from, to) of the
// period, judged by the level around it.
long quietZeroCrossing(const std::vector<float>& buf, long from, long to);
// The period read from sample start on, round the end.
std::vector<float> rotated(const std::vector<float>& buf, long start);
