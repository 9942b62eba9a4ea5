/*
 * Fixed name tables for the track list, the menu chime, and two step measures used to check loops.
 * Each name lookup indexes its table directly, so the index must be below that table's count.
 */
#include "tools/synth/music.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/harmony.h"
#include "tools/synth/sine.h"

const SineTable sine;

const char* leadName(int lead) {
    static const char* names[LEAD_COUNT] = {"flute", "bell", "harp", "clarinet",
                                            "marimba", "celesta", "e-piano", "vibraphone"};
    return names[lead];
}

const char* padName(int pad) {
    static const char* names[PAD_COUNT] = {"choir", "strings", "organ", "hollow", "warm", "glass"};
    return names[pad];
}

const char* secondName(int second) {
    static const char* names[SECOND_COUNT] = {"harp arpeggio", "flute line", "marimba arpeggio",
                                              "clarinet line"};
    return names[second];
}

std::vector<float> renderChime() {
    // 5292 samples at 44100 Hz.
    const int n = SOUND_RATE * 12 / 100;  // 0.12 s
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        double t = (double)i / SOUND_RATE;
        // A linear 2 ms attack times an exponential decay with a 30 ms time constant.
        double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.03);
        // Falls linearly over the last 441 samples at 44100 Hz.
        double tail = std::min(1.0, (double)(n - 1 - i) / (0.01 * SOUND_RATE));  // ends at zero
        s[i] = (float)(0.3 * env * tail *
                       (std::sin(TwoPi * 1318.5 * t) + 0.35 * std::sin(TwoPi * 1975.5 * t)));
    }
    return s;
}

float largestStep(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

float seamStep(const std::vector<float>& s) {
    // Gives 0 for an empty buffer, as largestStep does for fewer than two samples.
    return s.empty() ? 0.0f : std::fabs(s.front() - s.back());
}
