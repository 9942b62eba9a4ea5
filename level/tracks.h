// The music the game ships: ogg/0.ogg is the title music, ogg/1.ogg to
// ogg/37.ogg are the tracks a level may name. The composer makes exactly
// these, and the level checks hold levels to them.
#pragma once

constexpr int TRACK_COUNT = 38;
constexpr int FIRST_LEVEL_TRACK = 1;
constexpr int LAST_LEVEL_TRACK = TRACK_COUNT - 1;

inline bool isShippedTrack(int n) { return n >= 0 && n < TRACK_COUNT; }
inline bool isShippedLevelTrack(int n) { return n >= FIRST_LEVEL_TRACK && n <= LAST_LEVEL_TRACK; }
