/*
 * Holds the scale table and the progression table, with helpers that turn scale degrees into MIDI
 * notes and chord tones. progressionFits uses isDiminished to reject any progression with a chord
 * whose fifth lies six semitones above its root in the given mode.
 */
#include "tools/synth/harmony.h"

const int Scales[MODE_COUNT][7] = {
    {0, 2, 4, 5, 7, 9, 11},   // major
    {0, 2, 3, 5, 7, 9, 10},   // dorian
    {0, 2, 4, 6, 7, 9, 11},   // lydian
    {0, 2, 4, 5, 7, 9, 10},   // mixolydian
    {0, 2, 3, 5, 7, 8, 10},   // natural minor
};

namespace {
constexpr Chord C(int degree, int inversion = 0, int colour = Triad) {
    return Chord{degree, inversion, colour};
}
}  // namespace

// Each row: four bars of two half-bar chords. Many hold one chord a bar; some
// move twice a bar, walk the bass through inversions or lean on a suspension
// that resolves in the second half of the bar.
const Progression Progressions[PROGRESSION_COUNT] = {
    {{C(0), C(0), C(5), C(5), C(3), C(3), C(4), C(4)}},
    {{C(0), C(0), C(3), C(3), C(0, 2), C(0), C(4, 0, Sus4), C(4)}},
    {{C(0), C(0), C(4, 1), C(4, 1), C(5), C(5), C(3), C(3)}},
    {{C(5), C(5), C(3), C(3), C(0), C(0), C(4), C(4)}},
    {{C(0), C(0), C(2), C(2), C(3), C(3), C(0, 0, Add9), C(0, 0, Add9)}},
    {{C(0), C(0), C(3), C(3), C(5), C(5), C(4, 0, Sus4), C(4)}},
    {{C(0), C(4, 1), C(5), C(2), C(3), C(0, 1), C(1), C(4)}},
    {{C(0), C(1, 0, Seventh), C(2), C(3), C(0), C(5), C(1, 0, Seventh), C(4)}},
    {{C(0, 0, Seventh), C(0, 0, Seventh), C(3, 0, Seventh), C(3, 0, Seventh), C(5, 0, Seventh),
      C(5, 0, Seventh), C(4, 0, Sus4), C(4)}},
    {{C(5), C(5), C(4), C(4), C(3), C(3), C(4, 0, Sus4), C(4)}},
    {{C(0), C(0), C(6), C(6), C(3), C(3), C(0), C(0)}},
    {{C(3), C(3), C(4), C(4), C(2), C(2), C(5), C(5)}},
    {{C(0), C(0), C(2), C(2), C(5), C(5), C(3), C(3)}},
    {{C(1, 0, Seventh), C(1, 0, Seventh), C(4, 0, Seventh), C(4), C(0, 0, Seventh),
      C(0, 0, Seventh), C(5), C(5)}},
    {{C(0), C(4, 1), C(5), C(0, 2), C(3), C(0, 1), C(1), C(4, 0, Sus4)}},
    {{C(0), C(0), C(3, 2), C(3, 2), C(0), C(0), C(4, 1), C(4, 1)}},
    {{C(0), C(0), C(1), C(1), C(5), C(5), C(4, 0, Sus4), C(4)}},
};

int degreeNote(const TrackPlan& p, int d) {
    // Floor division by 7, so negative degrees fall in the octave below: d = -1 gives oct -1 and k
    // 6, which in major is the note one semitone under the root.
    int oct = (d >= 0) ? d / 7 : -((-d + 6) / 7);
    int k = d - oct * 7;
    return p.root + 12 * oct + Scales[p.mode][k];
}

int chordTones(const Chord& c, int out[4]) {
    switch (c.colour) {
    // Degrees count from the chord root: 6 adds the seventh, and 8 is the ninth, an octave above
    // degree 1.
    case Seventh: out[0] = 0; out[1] = 2; out[2] = 4; out[3] = 6; return 4;
    // Sus4 puts degree 3 in place of the third, degree 2.
    case Sus4: out[0] = 0; out[1] = 3; out[2] = 4; return 3;
    case Add9: out[0] = 0; out[1] = 2; out[2] = 4; out[3] = 8; return 4;
    // Inversion plays no part here; a plain triad is 0, 2, 4.
    default: out[0] = 0; out[1] = 2; out[2] = 4; return 3;
    }
}

bool isDiminished(int mode, int degree) {
    int root = Scales[mode][degree % 7];
    // A fifth that wraps past the top of the scale is lifted an octave. In major, degree 6 gives
    // root 11 and fifth 5 + 12 = 17, a gap of 6, so it is diminished.
    int fifth = Scales[mode][(degree + 4) % 7] + ((degree + 4) >= 7 ? 12 : 0);
    return fifth - root == 6;
}

bool progressionFits(int mode, const Progression& pr) {
    for (const Chord& c : pr.half)
        if (isDiminished(mode, c.degree)) return false;
    return true;
}
