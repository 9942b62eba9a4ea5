// The game's music and interface sound, composed and rendered by a small
// deterministic synthesiser: the same track number always gives the same samples.
#pragma once

#include <string>
#include <vector>

constexpr int MUSIC_RATE = 22050;   // music is mono at this rate
constexpr int SOUND_RATE = 44100;   // the interface sound
constexpr int TRACK_COUNT = 38;     // ogg/0.ogg (title) .. ogg/37.ogg

// What makes one track distinct; derived from its number by trackPlan.
struct TrackPlan {
    int root = 0;            // MIDI note of the key's tonic
    int mode = 0;            // index into the scale table
    int beatsPerBar = 4;
    int samplesPerBeat = 0;  // whole number, divisible by 4 (sixteenths land on samples)
    int bars = 0;
    int lead = 0;            // timbre of the melody
    int pad = 0;             // timbre of the chords
    int progression = 0;     // index into the chord progression table
    unsigned seed = 0;
    float bpm() const { return 60.0f * MUSIC_RATE / samplesPerBeat; }
    int length() const { return bars * beatsPerBar * samplesPerBeat; }
};

TrackPlan trackPlan(int track);
// One whole period of the looping piece: sample length() follows sample
// length() - 1 as smoothly as any other two neighbours.
std::vector<float> renderTrack(const TrackPlan& plan);
// The short soft chime played on menu moves.
std::vector<float> renderChime();

// Largest jump between neighbouring samples, and the jump across the loop seam.
float largestStep(const std::vector<float>& s);
float seamStep(const std::vector<float>& s);
