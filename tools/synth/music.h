// The game's music and interface sound, composed and rendered by a small
// deterministic synthesiser: the same track number always gives the same samples.
#pragma once

#include "level/tracks.h"  // TRACK_COUNT: ogg/0.ogg (title) .. ogg/37.ogg

#include <string>
#include <vector>

constexpr int MUSIC_RATE = 44100;   // music is mono at the device's own rate
constexpr int SOUND_RATE = 44100;   // the interface sound
constexpr float TARGET_LUFS = -18.0f;     // every track is brought to this loudness
constexpr float PEAK_CEILING = 0.79f;     // -2 dBFS: headroom for the codec's overshoot

// What makes one track distinct; chosen for its number by trackPlan.
struct TrackPlan {
    int root = 0;            // MIDI note of the key's tonic
    int mode = 0;            // index into the scale table
    int beatsPerBar = 4;
    int samplesPerBeat = 0;  // whole number, divisible by 4 (sixteenths land on samples)
    int phrases = 0;         // four-bar melodic phrases after the two-bar opening
    int lead = 0;            // timbre of the melody
    int pad = 0;             // timbre of the chords
    int second = 0;          // timbre of the second line
    int progression = 0;     // main chord progression
    int bridge = 0;          // the progression of the contrasting phrase
    unsigned seed = 0;
    int bars() const { return 2 + phrases * 4; }
    float bpm() const { return 60.0f * MUSIC_RATE / samplesPerBeat; }
    int length() const { return bars() * beatsPerBar * samplesPerBeat; }
};

TrackPlan trackPlan(int track);

// The layers of a track, each already through its own echo and reverb, so the
// mix is exactly their sum; the melody and the pad can be measured apart.
struct RenderedTrack {
    std::vector<float> mix;
    std::vector<float> melody, pad, bass, second;
    int start = 0;  // where in the composed period the loop begins (a quiet zero crossing)
};

// One whole period of the looping piece: sample length() follows sample
// length() - 1 as smoothly as any other two neighbours.
RenderedTrack renderTrack(const TrackPlan& plan);
// Melody notes on a bar's first beat that are not a tone of the chord there.
int downbeatClashes(const TrackPlan& plan);
// The short soft chime played on menu moves.
std::vector<float> renderChime();

// Names for the track table.
std::string keyName(const TrackPlan& p);
const char* modeName(int mode);
const char* leadName(int lead);
const char* padName(int pad);
const char* secondName(int second);

// Largest jump between neighbouring samples, and the jump across the loop seam.
float largestStep(const std::vector<float>& s);
float seamStep(const std::vector<float>& s);
