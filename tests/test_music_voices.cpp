// The synthesiser's instruments, note by note: held chords shimmer without
// pulsing (their level stays within a few decibels) and struck notes ring out
// instead of being cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/synth/harmony.h"
#include "tools/synth/music.h"
#include "tools/synth/voices.h"

namespace {

// RMS of each 50 ms window of s[from, to).
std::vector<double> levels(const std::vector<float>& s, long from, long to) {
    const long w = MUSIC_RATE / 20;
    std::vector<double> out;
    for (long at = from; at + w <= to; at += w) {
        double sum = 0;
        for (long i = at; i < at + w; ++i) sum += (double)s[(size_t)i] * s[(size_t)i];
        out.push_back(std::sqrt(sum / w));
    }
    return out;
}

TEST(PadVoice, AHeldChordDoesNotPulse) {
    for (int kind = 0; kind < PAD_COUNT; ++kind) {
        std::vector<float> buf(MUSIC_RATE * 10, 0.0f);
        for (double f : {261.63, 329.63, 392.0})
            addNote(buf, 0, 7.0f, f, 0.1f, 0.85f, padVoice(kind), 0);
        // the sustain, after the swell in and before the release
        std::vector<double> l = levels(buf, 2 * MUSIC_RATE, 6 * MUSIC_RATE);
        auto [lo, hi] = std::minmax_element(l.begin(), l.end());
        EXPECT_LT(20 * std::log10(*hi / *lo), 5.0) << padName(kind);
    }
}

TEST(LeadVoice, StruckNotesRingOutInsteadOfStopping) {
    for (int kind = 0; kind < LEAD_COUNT; ++kind) {
        Voice v = leadVoice(kind);
        if (!v.struck()) continue;
        std::vector<float> buf(MUSIC_RATE * 30, 0.0f);
        addNote(buf, 0, 0.3f, 440.0, 0.2f, 1.0f, v, 0);
        long end = (long)buf.size();
        while (end > 0 && buf[(size_t)end - 1] == 0.0f) --end;
        ASSERT_GT(end, MUSIC_RATE / 2) << leadName(kind);
        double peak = 0;
        for (double x : levels(buf, 0, MUSIC_RATE)) peak = std::max(peak, x);
        // the level in the tenth of a second before the note's last sample
        double last = levels(buf, end - MUSIC_RATE / 10 - MUSIC_RATE / 20, end - MUSIC_RATE / 10)[0];
        EXPECT_LT(20 * std::log10(last / peak), -40.0) << leadName(kind) << " is cut off while ringing";
    }
}

}  // namespace
