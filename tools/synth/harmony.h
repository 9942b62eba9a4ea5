// Keys, scales and chord progressions shared by the planner and the composer.
#pragma once

#include "tools/synth/music.h"

constexpr int MODE_COUNT = 5;
constexpr int PROGRESSION_COUNT = 17;
constexpr int LEAD_COUNT = 8;
constexpr int PAD_COUNT = 6;
constexpr int SECOND_COUNT = 4;

// A chord as scale degrees of the key: degree 0 is the tonic triad.
enum ChordColour { Triad, Seventh, Sus4, Add9 };
struct Chord {
    int degree = 0;
    int inversion = 0;  // 0 root in the bass, 1 the third, 2 the fifth
    int colour = Triad;
};

// Four bars, two half-bar chords each (the same chord twice holds it the bar).
struct Progression {
    Chord half[8];
};

extern const int Scales[MODE_COUNT][7];
extern const Progression Progressions[PROGRESSION_COUNT];

// MIDI note of scale degree d (any integer, octaves wrap) in the track's key.
int degreeNote(const TrackPlan& p, int d);
// Scale degrees (relative to the chord root's degree) that make up the chord.
int chordTones(const Chord& c, int out[4]);
// A triad whose fifth is diminished in this mode: kept out of the progressions.
bool isDiminished(int mode, int degree);
bool progressionFits(int mode, const Progression& pr);
