/*
 * Passes each sample through two biquads in series and sums the squared output into 100 ms mean
 * squares. Four consecutive mean squares are averaged into each overlapping 400 ms block. The
 * blocks that pass two gates are averaged and converted to LUFS.
 */
#include "tools/synth/loudness.h"

#include <cmath>

namespace {

struct Biquad {
    // Direct form I: the b are feed-forward and a1, a2 feedback coefficients, stored with the
    // leading a0 taken as 1. The history starts at zero.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages (a high shelf for the head, then a high-pass),
// their analogue prototypes carried to any sample rate by the bilinear transform.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(M_PI * f0 / rate);
    double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                  (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(M_PI * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Converts a mean square to LUFS; it is only ever called with positive values.
double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

}  // namespace

double integratedLoudness(const std::vector<float>& s, int rate) {
    Biquad a = shelf(rate), b = highPass(rate);
    // Mean square per 100 ms step; a block is four steps.
    const size_t step = (size_t)rate / 10;
    std::vector<double> steps;
    double acc = 0;
    size_t inStep = 0;
    for (float x : s) {
        double y = b(a(x));
        acc += y * y;
        // A trailing part-step shorter than 100 ms is dropped.
        if (++inStep == step) {
            steps.push_back(acc / (double)step);
            acc = 0;
            inStep = 0;
        }
    }
    std::vector<double> blocks;
    // Fewer than four steps, i.e. under 400 ms, leave no blocks, and the result is -1e9.
    for (size_t i = 0; i + 4 <= steps.size(); ++i)
        blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / 4.0);
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double z : blocks)
            if (z > 0 && lufs(z) > gate) {
                sum += z;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    double ungated = gatedMean(-70.0);
    if (ungated <= 0) return -1e9;
    // Relative gate: if the absolutely gated blocks average -20 LUFS, only blocks above -30 LUFS
    // are averaged.
    double gated = gatedMean(lufs(ungated) - 10.0);
    return gated > 0 ? lufs(gated) : -1e9;
}
