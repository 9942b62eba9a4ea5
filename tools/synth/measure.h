// Measures of a finished track, as heard: loudness, peaks, the loop seam,
// brightness and pitch content over time.
#pragma once

#include <array>
#include <vector>

using Chroma = std::array<float, 12>;  // share of each pitch class, C first

struct TrackMeasure {
    double seconds = 0;
    double lufs = 0;
    float peak = 0;        // largest magnitude
    float first = 0;       // magnitude of the first sample
    float seamStep = 0;    // |last - first|: the jump when the loop comes round
    float typicalStep = 0;   // the track's own steps between neighbours: 90th percentile
    float nearSeamStep = 0;  // largest step within 2 ms either side of the seam
    double centroid = 0;   // spectral centroid in Hz
    double lowShare = 0;   // share of the energy below 1 kHz
    std::vector<Chroma> chroma;  // one per 4096-sample hop
};

TrackMeasure measureTrack(const std::vector<float>& s, int rate);
// The loop joins like any other two neighbours: its step is no larger than
// the steps around it, or than the steps the track commonly makes (90% of
// them are at least as small), which the codec's own noise can reach.
bool seamIsSmooth(const TrackMeasure& m);
// How alike two tracks' pitch content runs over time: the best Pearson
// correlation of their chromagrams, smoothed over three quarters of a second,
// over offsets of up to a few seconds.
double chromaCorrelation(const std::vector<Chroma>& a, const std::vector<Chroma>& b);
