/*
 * Effects on one loop period, where every read before index 0 wraps to the end. The recursive
 * filters run the period twice, so they start from the state the period's end leaves them in.
 * quietZeroCrossing picks where the loop should begin, and rotated reorders the period to begin
 * there.
 */
#include "tools/synth/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/music.h"
#include "tools/synth/sine.h"

// Taps sum into a separate wet buffer so each one reads the dry signal; the ten gains run 1,
// feedback, feedback squared and on to the ninth power.
void periodicEcho(std::vector<float>& buf, long delay, float feedback, float mix) {
    const long n = (long)buf.size();
    std::vector<float> wet(n, 0.0f);
    float g = 1.0f;
    for (int k = 1; k <= 10; ++k) {
        g *= (k == 1) ? 1.0f : feedback;
        // The shift wraps by the period: delay 30000 in a 50000-sample period gives 30000 for k =
        // 1, then 60000 % 50000 = 10000 for k = 2.
        long shift = (delay * k) % n;
        for (long i = 0; i < shift; ++i) wet[i] += g * buf[i - shift + n];
        for (long i = shift; i < n; ++i) wet[i] += g * buf[i - shift];
    }
    for (long i = 0; i < n; ++i) buf[i] += mix * wet[i];
}

namespace {

struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0, feedback, damp;
    Comb(long length, float fb, float d) : line((size_t)length, 0.0f), feedback(fb), damp(d) {}
    float operator()(float x) {
        float y = line[at];
        store = y * (1 - damp) + store * damp;
        line[at] = x + store * feedback;
        if (++at == line.size()) at = 0;
        return y;
    }
};

struct AllPass {
    std::vector<float> line;
    size_t at = 0;
    explicit AllPass(long length) : line((size_t)length, 0.0f) {}
    float operator()(float x) {
        float y = line[at];
        line[at] = x + y * 0.5f;
        if (++at == line.size()) at = 0;
        return y - x;
    }
};

}  // namespace

void periodicReverb(std::vector<float>& buf, float room, float mix) {
    const long n = (long)buf.size();
    const double scale = MUSIC_RATE / 44100.0;
    std::vector<Comb> combs;
    for (long d : {1116L, 1188L, 1277L, 1356L, 1422L, 1491L})
        combs.emplace_back((long)(d * scale), room, 0.35f);
    AllPass a1((long)(556 * scale)), a2((long)(441 * scale)), a3((long)(341 * scale));
    std::vector<float> wet(n);
    // The tail lasts well under a second, far shorter than the period, so one
    // pass round the loop fills the lines with its end and the second is exact.
    for (int pass = 0; pass < 2; ++pass) {
        for (long i = 0; i < n; ++i) {
            float x = buf[i] * 0.12f;
            float y = 0;
            for (Comb& c : combs) y += c(x);
            y = a3(a2(a1(y)));
            // The first pass only leaves every comb and all-pass line holding what the period's
            // end puts there.
            if (pass == 1) wet[i] = y;
        }
    }
    for (long i = 0; i < n; ++i) buf[i] += mix * wet[i];
}

void periodicLowPass(std::vector<float>& buf, float cutoff) {
    const long n = (long)buf.size();
    // For example, a 1000 Hz cutoff gives a = 1 - exp(-0.1425), about 0.133.
    float a = 1.0f - std::exp(-(float)TwoPi * cutoff / MUSIC_RATE);
    float y = 0;
    // This warm-up pass only settles y on the period, so the first output follows on from the last
    // input.
    for (long i = 0; i < n; ++i) y += a * (buf[i] - y);
    for (long i = 0; i < n; ++i) {
        y += a * (buf[i] - y);
        buf[i] = y;
    }
}

long quietZeroCrossing(const std::vector<float>& buf, long from, long to) {
    const long n = (long)buf.size();
    auto at = [&](long i) { return buf[(size_t)(((i % n) + n) % n)]; };
    // Level: RMS over 10 ms either side, read at every crossing; and the
    // crossing itself should be gentle, a small value and a small slope.
    const long w = MUSIC_RATE / 100;
    long best = from;
    double bestScore = 1e30;
    for (long i = from; i < to; ++i) {
        float a = at(i - 1), b = at(i);
        if (!((a <= 0 && b > 0) || (a >= 0 && b < 0))) continue;
        double level = 0;
        // Every fourth sample from -w to w: with w = 441 that is 221 terms, which is the divisor
        // below.
        for (long k = -w; k <= w; k += 4) level += (double)at(i + k) * at(i + k);
        double score = std::sqrt(level / (2 * w / 4 + 1)) + 4.0 * (std::fabs(b) + std::fabs(b - a));
        if (score < bestScore) {
            bestScore = score;
            // Of the pair, the sample nearer zero is taken; an equal score keeps the earlier
            // crossing.
            best = std::fabs(a) < std::fabs(b) ? i - 1 : i;
        }
    }
    return ((best % n) + n) % n;
}

std::vector<float> rotated(const std::vector<float>& buf, long start) {
    std::vector<float> out(buf.size());
    const size_t n = buf.size();
    // out[0] is buf[start]; start is meant to lie in [0, n), as quietZeroCrossing returns it.
    for (size_t i = 0; i < n; ++i) out[i] = buf[(i + (size_t)start) % n];
    return out;
}
