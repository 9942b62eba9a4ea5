// The music tracks and the interface sound the build makes: they exist, decode,
// last as long as they should, loop without a click, are evenly loud, keep the
// melody in front and do not sound alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <SDL/SDL.h>

#include "tools/audio/oggread.h"
#include "tools/synth/loudness.h"
#include "tools/synth/measure.h"
#include "tools/synth/music.h"

namespace {

const std::string Data = LUMENFOLD_CONTENT_DIR;

std::string trackPath(int t) { return Data + "/ogg/" + std::to_string(t) + ".ogg"; }

// A click shows as a jump in the slope: the second difference across the seam
// (the last samples followed by the first) against that of the whole track.
struct Seam {
    float atSeam = 0;   // largest second difference within a few samples of the seam
    float typical = 0;  // 99.9th percentile of the track's second differences
};

Seam measureSeam(const std::vector<float>& s) {
    const size_t n = s.size();
    auto at = [&](long i) { return s[(size_t)((i % (long)n + (long)n) % (long)n)]; };
    Seam m;
    for (long i = -4; i <= 4; ++i)
        m.atSeam = std::max(m.atSeam, std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
    std::vector<float> d2;
    for (size_t i = 1; i + 1 < n; ++i) d2.push_back(std::fabs(s[i + 1] - 2 * s[i] + s[i - 1]));
    size_t k = d2.size() * 999 / 1000;
    std::nth_element(d2.begin(), d2.begin() + k, d2.end());
    m.typical = d2[k];
    return m;
}

class Track : public ::testing::TestWithParam<int> {};

TEST_P(Track, DecodesLoopsAndLastsHalfAMinuteToAMinuteAndAHalf) {
    std::string path = trackPath(GetParam());
    DecodedSound d = decodeOggVorbis(path);
    ASSERT_TRUE(d.ok) << path;
    ASSERT_GT(d.rate, 0);
    double seconds = (double)d.samples.size() / d.rate;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 90.0);
    float peak = 0;
    for (float v : d.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f) << "a track that is all but silent";
    EXPECT_LT(peak, 1.0f) << "a track that clips";
    // The codec blurs the very first and last samples a little; a click is
    // tens of times the typical slope change, as the test below shows.
    Seam seam = measureSeam(d.samples);
    EXPECT_LE(seam.atSeam, 4 * seam.typical) << "the loop point clicks";
}

// As the player hears it: at the device's rate, starting from silence without a
// tick, coming round without a step, as loud as the other tracks and never
// near full scale.
TEST_P(Track, StartsQuietlyJoinsSmoothlyAndIsEvenlyLoud) {
    DecodedSound d = decodeOggVorbis(trackPath(GetParam()));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 44100);
    TrackMeasure m = measureTrack(d.samples, d.rate);
    EXPECT_LT(m.first, 0.01f) << "the track starts with a tick";
    EXPECT_TRUE(seamIsSmooth(m)) << "seam step " << m.seamStep << ", steps around it "
                                 << m.nearSeamStep << ", typical step " << m.typicalStep;
    EXPECT_GE(m.lufs, -20.0);
    EXPECT_LE(m.lufs, -16.0);
    EXPECT_LT(20 * std::log10(m.peak), -1.0) << "peaks within a decibel of full scale";
}

// The layers rendered apart: the melody is at least as loud as the chords under it.
TEST_P(Track, MelodyIsNotBuriedUnderThePad) {
    RenderedTrack r = renderTrack(trackPlan(GetParam()));
    double melody = integratedLoudness(r.melody, MUSIC_RATE);
    double pad = integratedLoudness(r.pad, MUSIC_RATE);
    EXPECT_GE(melody, pad) << "melody " << melody << " LUFS, pad " << pad << " LUFS";
    // the layers are the mix, so the balance measured is the one shipped
    ASSERT_EQ(r.mix.size(), r.melody.size());
    for (size_t i = 0; i < r.mix.size(); i += 997)
        EXPECT_NEAR(r.mix[i], r.melody[i] + r.pad[i] + r.bass[i] + r.second[i], 1e-5f) << i;
}

// Whatever the metre, the melody lands on a tone of the chord at every bar's start.
TEST_P(Track, MelodyDownbeatsAreChordTones) {
    EXPECT_EQ(downbeatClashes(trackPlan(GetParam())), 0);
}

INSTANTIATE_TEST_SUITE_P(AllTracks, Track, ::testing::Range(0, 38));

// Pitch content over time, compared pair by pair: no two tracks are variations
// of one piece.
TEST(Music, NoTwoTracksSoundAlike) {
    std::vector<TrackMeasure> ms;
    for (int t = 0; t < TRACK_COUNT; ++t) {
        DecodedSound d = decodeOggVorbis(trackPath(t));
        ASSERT_TRUE(d.ok) << trackPath(t);
        ms.push_back(measureTrack(d.samples, d.rate));
    }
    for (int a = 0; a < TRACK_COUNT; ++a)
        for (int b = a + 1; b < TRACK_COUNT; ++b)
            EXPECT_LE(chromaCorrelation(ms[(size_t)a].chroma, ms[(size_t)b].chroma), 0.85)
                << "tracks " << a << " and " << b;
}

// The plans themselves: no key comes twice, and no lead plays over the same
// progression in two tracks.
TEST(Music, EveryTrackHasItsOwnKeyAndLeadOverProgression) {
    for (int a = 0; a < TRACK_COUNT; ++a)
        for (int b = a + 1; b < TRACK_COUNT; ++b) {
            TrackPlan pa = trackPlan(a), pb = trackPlan(b);
            EXPECT_FALSE((pa.root - pb.root) % 12 == 0 && pa.mode == pb.mode)
                << "tracks " << a << " and " << b << " share a key";
            EXPECT_FALSE(pa.lead == pb.lead && pa.progression == pb.progression)
                << "tracks " << a << " and " << b << " share lead and progression";
        }
}

TEST(Music, ThePitchMeasureKnowsATuneMovedInTime) {
    // The same track started a second and a half later is the same music.
    DecodedSound d = decodeOggVorbis(trackPath(1));
    ASSERT_TRUE(d.ok);
    std::vector<float> later(d.samples.begin() + (long)(1.5 * d.rate), d.samples.end());
    later.insert(later.end(), d.samples.begin(), d.samples.begin() + (long)(1.5 * d.rate));
    double c = chromaCorrelation(measureTrack(d.samples, d.rate).chroma,
                                 measureTrack(later, d.rate).chroma);
    EXPECT_GT(c, 0.95);
}

// The loudness meter against the standard's reference: a full-scale 997 Hz sine
// in one channel reads -3.01 LUFS. A quiet second half (22 dB down) falls
// under the relative gate: only the loud half and the three blocks across the
// change count, which read 0.22 dB under the loud half.
TEST(Loudness, ReadsTheReferenceToneAndGatesQuietParts) {
    struct Case {
        double amplitude;
        bool quietHalf;
        double lufs;
    } cases[] = {{1.0, false, -3.01}, {0.1, false, -23.01}, {0.1, true, -23.23}};
    for (const Case& c : cases) {
        std::vector<float> s(44100 * 6);
        for (size_t i = 0; i < s.size(); ++i) {
            double a = c.quietHalf && i >= s.size() / 2 ? c.amplitude * std::pow(10.0, -22.0 / 20) : c.amplitude;
            s[i] = (float)(a * std::sin(2 * M_PI * 997.0 * (double)i / 44100));
        }
        EXPECT_NEAR(integratedLoudness(s, 44100), c.lufs, 0.05) << c.amplitude << " " << c.quietHalf;
    }
}

TEST(Music, TheTracksTakeAFewMegabytesInAll) {
    long total = 0;
    for (int t = 0; t < 38; ++t) {
        struct stat st;
        ASSERT_EQ(stat(trackPath(t).c_str(), &st), 0);
        total += st.st_size;
    }
    EXPECT_LT(total, 6L * 1024 * 1024);
}

TEST(Music, TheSeamMeasuresHearAClick) {
    // A sine cut off mid-cycle clicks when it loops; one of whole cycles does not.
    auto sine = [](double cycles) {
        std::vector<float> s(22050);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = (float)(0.5 * std::sin(2 * M_PI * cycles * i / s.size()));
        return s;
    };
    Seam whole = measureSeam(sine(440));
    Seam cut = measureSeam(sine(440.37));
    EXPECT_LE(whole.atSeam, 4 * whole.typical);
    EXPECT_GT(cut.atSeam, 4 * cut.typical);
    EXPECT_TRUE(seamIsSmooth(measureTrack(sine(440), 22050)));
    EXPECT_FALSE(seamIsSmooth(measureTrack(sine(440.37), 22050)));
}

TEST(InterfaceSound, IsAShortSoftChime) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_NE(SDL_LoadWAV((Data + "/wav/1.wav").c_str(), &spec, &buf, &len), nullptr);
    ASSERT_EQ(spec.format, AUDIO_S16LSB);
    const Sint16* s = (const Sint16*)buf;
    size_t n = len / 2 / spec.channels;
    double seconds = (double)n / spec.freq;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 0.2);
    int peak = 0;
    for (size_t i = 0; i < n * spec.channels; ++i) peak = std::max(peak, std::abs((int)s[i]));
    EXPECT_GT(peak, 3000);   // audible
    EXPECT_LT(peak, 20000);  // soft
    EXPECT_LT(std::abs((int)s[n * spec.channels - 1]), 200);  // fades out, no click at the end
    SDL_FreeWAV(buf);
}

}  // namespace
