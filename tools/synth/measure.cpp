/*
 * Builds a TrackMeasure from raw samples: whole-track loudness and peak, seam and step statistics
 * from neighbour differences, and a spectral pass over overlapping Hann-windowed frames. That pass
 * gives the centroid, the low-frequency share and one normalised chroma per frame.
 * chromaCorrelation smooths two such chroma sequences and compares them at offsets of up to 48
 * frames each way.
 */
#include "tools/synth/measure.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "tools/synth/loudness.h"

namespace {

// Frames of 8192 samples advance by 4096, so they half overlap; fft needs Frame to be a power of
// two.
const int Frame = 8192, Hop = 4096;

// An in-place iterative radix-2 transform with the forward sign: a bit-reversal reorder, then
// butterflies of doubling length.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w(std::cos(-2 * M_PI / (double)len), std::sin(-2 * M_PI / (double)len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1, 0);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

}  // namespace

TrackMeasure measureTrack(const std::vector<float>& s, int rate) {
    TrackMeasure m;
    // Empty input or a non-positive rate returns the all-zero measure with no chroma.
    if (s.empty() || rate <= 0) return m;
    m.seconds = (double)s.size() / rate;
    m.lufs = integratedLoudness(s, rate);
    for (float x : s) m.peak = std::max(m.peak, std::fabs(x));
    m.first = std::fabs(s.front());
    m.seamStep = std::fabs(s.front() - s.back());
    std::vector<float> steps;
    steps.reserve(s.size());
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // 2 ms is 88 steps at 44100 Hz, read from both ends.
    const size_t near = (size_t)rate / 500;
    for (size_t i = 0; i < near && i + 1 < steps.size(); ++i)
        m.nearSeamStep = std::max({m.nearSeamStep, steps[i], steps[steps.size() - 1 - i]});
    // A 90th percentile without a full sort: 1000 steps give k = 900, and nth_element leaves the
    // 901st smallest there.
    const size_t k = steps.size() * 9 / 10;
    std::nth_element(steps.begin(), steps.begin() + (long)k, steps.end());
    m.typicalStep = steps[k];

    // Spectra of Hann-windowed frames; each bin from 55 Hz to 5 kHz counts
    // towards the pitch class nearest its frequency.
    std::vector<double> window(Frame);
    for (int i = 0; i < Frame; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * M_PI * i / Frame);
    std::vector<int> pitchClass(Frame / 2, -1);
    for (int k = 1; k < Frame / 2; ++k) {
        // Bins are rate/Frame apart, about 5.38 Hz at 44100. For example, bin 82 is 441.4 Hz,
        // which rounds to MIDI 69, pitch class 9.
        double f = (double)k * rate / Frame;
        if (f < 55 || f > 5000) continue;
        int midi = (int)std::lround(69 + 12 * std::log2(f / 440.0));
        pitchClass[k] = ((midi % 12) + 12) % 12;
    }
    double weighted = 0, total = 0, low = 0;
    std::vector<std::complex<double>> buf(Frame);
    // Only whole frames count, so a track under 8192 samples gets no chroma and a centroid of 0.
    for (size_t at = 0; at + Frame <= s.size(); at += Hop) {
        for (int i = 0; i < Frame; ++i) buf[i] = s[at + i] * window[i];
        fft(buf);
        Chroma c{};
        double sum = 0;
        for (int k = 1; k < Frame / 2; ++k) {
            double power = std::norm(buf[k]);
            double f = (double)k * rate / Frame;
            weighted += f * power;
            total += power;
            if (f < 1000) low += power;
            if (pitchClass[k] >= 0) {
                double mag = std::sqrt(power);
                c[pitchClass[k]] += (float)mag;
                sum += mag;
            }
        }
        // Each frame is scaled to sum 1; a silent frame stays all zero.
        if (sum > 1e-9)
            for (float& v : c) v = (float)(v / sum);
        m.chroma.push_back(c);
    }
    m.centroid = total > 0 ? weighted / total : 0;
    m.lowShare = total > 0 ? low / total : 0;
    return m;
}

bool seamIsSmooth(const TrackMeasure& m) {
    // Allows a 5% tolerance over the larger reference step.
    return m.seamStep <= 1.05f * std::max(m.nearSeamStep, m.typicalStep);
}

namespace {

// Each frame averaged with the seven after it (about 0.75 s), so two tracks
// that play the same chords a little faster or slower still line up.
std::vector<Chroma> smoothed(const std::vector<Chroma>& c) {
    const size_t w = 8;
    std::vector<Chroma> out;
    // Gives c.size() - 7 windows, and none when there are fewer than 8 frames.
    for (size_t i = 0; i + w <= c.size(); ++i) {
        Chroma s{};
        for (size_t k = 0; k < w; ++k)
            for (size_t j = 0; j < 12; ++j) s[j] += c[i + k][j] / (float)w;
        out.push_back(s);
    }
    return out;
}

}  // namespace

double chromaCorrelation(const std::vector<Chroma>& rawA, const std::vector<Chroma>& rawB) {
    const std::vector<Chroma> a = smoothed(rawA), b = smoothed(rawB);
    const long maxLag = 48;  // about 4.5 s at 44.1 kHz
    double best = -1;
    for (long lag = -maxLag; lag <= maxLag; ++lag) {
        // a[i] pairs with b[i + lag]; 100 and 90 frames at lag 10 give i in [0, 80).
        long from = std::max(0L, -lag), to = std::min((long)a.size(), (long)b.size() - lag);
        if (to - from < 32) continue;
        double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
        long count = 0;
        for (long i = from; i < to; ++i)
            for (int k = 0; k < 12; ++k) {
                double x = a[(size_t)i][(size_t)k], y = b[(size_t)(i + lag)][(size_t)k];
                sa += x;
                sb += y;
                saa += x * x;
                sbb += y * y;
                sab += x * y;
                ++count;
            }
        // All 12 bins of all shared frames are pooled into one Pearson correlation.
        double cov = sab - sa * sb / count;
        double va = saa - sa * sa / count, vb = sbb - sb * sb / count;
        if (va > 0 && vb > 0) best = std::max(best, cov / std::sqrt(va * vb));
    }
    // Returns -1 when no lag had 32 shared frames with variance in both.
    return best;
}
