// Wandering: random walks played on a level, to tell a puzzle that needs an
// idea from one a player wins by walking about. Each walk is a run of random
// stretches, each either a walk forward or a turn to one side, played with
// the game's own frame update until the walk's time is up or it first wins or
// is caught.
#pragma once

#include "level/route.h"

constexpr int WanderWalks = 200;
constexpr int WanderFrames = 60 * FramesPerSecond;
// Walk w of every level draws from a generator seeded with WanderSeed + w, so
// a level's walks are the same on every run and every machine.
constexpr unsigned WanderSeed = 23;

// The most a level's walks may win: half on the first two puzzle levels of a
// chapter, where an idea is first shown; a quarter on every later one.
constexpr float FirstPuzzlesWanderLimit = 0.5f;
constexpr float LaterPuzzlesWanderLimit = 0.25f;
float wanderLimit(int puzzlesBefore);

struct WanderTally {
    int walks = 0;
    int wins = 0;
    int catches = 0;
    float share() const { return walks ? wins / (float)walks : 0.0f; }
};

// Plays the walks on the level in memory, prepared for play, each from the
// level as it is now, which is put back at the end.
WanderTally wanderLevel(int walks = WanderWalks, int frames = WanderFrames);

// The keys of walk `walk`, one entry a frame, `frames` long.
std::vector<unsigned> wanderKeys(int walk, int frames);
