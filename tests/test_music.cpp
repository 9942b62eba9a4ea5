// The music tracks and the interface sound the build makes: they exist, decode,
// last as long as they should and loop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <SDL/SDL.h>
#include <vorbis/vorbisfile.h>

namespace {

const std::string Data = LUMENFOLD_DATA_DIR;

struct Decoded {
    bool ok = false;
    int rate = 0, channels = 0;
    std::vector<float> samples;  // first channel
};

Decoded decodeOgg(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    vorbis_info* vi = ov_info(&vf, -1);
    d.rate = (int)vi->rate;
    d.channels = vi->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        if (n == 0) break;
        d.samples.insert(d.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    d.ok = true;
    return d;
}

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
    std::string path = Data + "/ogg/" + std::to_string(GetParam()) + ".ogg";
    Decoded d = decodeOgg(path);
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

INSTANTIATE_TEST_SUITE_P(AllTracks, Track, ::testing::Range(0, 38));

TEST(Music, TheTracksTakeAFewMegabytesInAll) {
    long total = 0;
    for (int t = 0; t < 38; ++t) {
        struct stat st;
        ASSERT_EQ(stat((Data + "/ogg/" + std::to_string(t) + ".ogg").c_str(), &st), 0);
        total += st.st_size;
    }
    EXPECT_LT(total, 8L * 1024 * 1024);
}

TEST(Music, TheSeamMeasureHearsAClick) {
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
