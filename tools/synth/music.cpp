#include "tools/synth/music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const double TwoPi = 6.283185307179586;

// Small deterministic generator, so every build renders the same music.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 0x9e3779b9u) { next(); }
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float unit() { return (next() >> 8) * (1.0f / 16777216.0f); }
    int below(int n) { return (int)(next() % (uint32_t)n); }
};

// Sine by table with linear interpolation: the renderer calls it tens of
// millions of times per track.
struct SineTable {
    static const int Size = 8192;
    float v[Size + 1];
    SineTable() {
        for (int i = 0; i <= Size; ++i) v[i] = (float)std::sin(TwoPi * i / Size);
    }
    float operator()(double phase) const {  // phase in turns
        double p = (phase - std::floor(phase)) * Size;
        int i = (int)p;
        float f = (float)(p - i);
        return v[i] + (v[i + 1] - v[i]) * f;
    }
};
const SineTable sine;

const int Scales[5][7] = {
    {0, 2, 4, 5, 7, 9, 11},   // major
    {0, 2, 3, 5, 7, 9, 10},   // dorian
    {0, 2, 4, 6, 7, 9, 11},   // lydian
    {0, 2, 4, 5, 7, 9, 10},   // mixolydian
    {0, 2, 3, 5, 7, 8, 10},   // natural minor
};

// Chords as scale degrees, one per bar.
const int Progressions[6][4] = {
    {0, 5, 3, 4}, {0, 3, 0, 4}, {0, 4, 5, 3}, {5, 3, 0, 4}, {0, 2, 3, 0}, {0, 3, 5, 4},
};

// MIDI note of scale degree d (any integer, octaves wrap) in the track's key.
int degreeNote(const TrackPlan& p, int d) {
    int oct = (d >= 0) ? d / 7 : -((-d + 6) / 7);
    int k = d - oct * 7;
    return p.root + 12 * oct + Scales[p.mode][k];
}

double noteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Partial {
    float ratio, amp, decay;  // decay: time constant in seconds, 0 = sustained
};

// A voice: partials plus an envelope. Sustained voices hold until the note's
// length and then release; struck voices only decay.
struct Voice {
    std::vector<Partial> partials;
    float attack, release;
    float fmRatio = 0, fmIndex = 0, fmDecay = 0;  // optional frequency modulation of every partial
    float detune = 0;                             // a second copy this far sharp, for chorus
};

Voice leadVoice(int kind) {
    switch (kind) {
    case 0:  // soft sine
        return {{{1, 1, 1.6f}, {2, 0.12f, 0.6f}}, 0.015f, 0.2f};
    case 1: {  // bell
        Voice v{{{1, 1, 2.2f}}, 0.004f, 0.3f};
        v.fmRatio = 3.5f;
        v.fmIndex = 1.6f;
        v.fmDecay = 0.5f;
        return v;
    }
    case 2:  // plucked string
        return {{{1, 1, 1.1f}, {2, 0.5f, 0.55f}, {3, 0.3f, 0.35f}, {4, 0.18f, 0.25f}, {5, 0.1f, 0.2f}},
                0.004f, 0.1f};
    case 3:  // reed-like organ, sustained
        return {{{1, 1, 0}, {2, 0.35f, 0}, {3, 0.18f, 0}, {4, 0.06f, 0}}, 0.06f, 0.25f};
    case 4:  // wooden bars
        return {{{1, 1, 0.7f}, {4, 0.25f, 0.12f}, {9.9f, 0.06f, 0.04f}}, 0.003f, 0.1f};
    default:  // glass
        return {{{1, 1, 1.8f}, {2.76f, 0.25f, 0.7f}, {5.4f, 0.08f, 0.3f}}, 0.006f, 0.2f};
    }
}

Voice padVoice(int kind) {
    Voice v;
    switch (kind) {
    case 0:  // airy choir
        v = {{{1, 1, 0}, {2, 0.2f, 0}, {3, 0.05f, 0}}, 0.9f, 1.1f};
        v.detune = 0.004f;
        break;
    case 1:  // soft strings
        v = {{{1, 1, 0}, {2, 0.25f, 0}, {3, 0.11f, 0}, {4, 0.06f, 0}, {5, 0.04f, 0}}, 1.2f, 1.3f};
        v.detune = 0.003f;
        break;
    case 2:  // organ pad
        v = {{{1, 1, 0}, {2, 0.5f, 0}, {4, 0.12f, 0}}, 0.35f, 0.8f};
        break;
    default:  // hollow, odd partials
        v = {{{1, 1, 0}, {3, 0.18f, 0}, {5, 0.05f, 0}}, 0.7f, 1.0f};
        v.detune = 0.002f;
        break;
    }
    return v;
}

// Adds one note into the period buffer, wrapping round its end, so a note that
// rings over the loop point continues at the start: the piece is periodic.
void addNote(std::vector<float>& buf, long start, float seconds, double freq, float amp,
             const Voice& v) {
    const long n = (long)buf.size();
    bool sustained = true;
    float longest = 0;
    for (const Partial& p : v.partials) {
        if (p.decay > 0) sustained = false;
        longest = std::max(longest, p.decay);
    }
    float total = sustained ? seconds + v.release : std::min(seconds + v.release, 5.0f * longest);
    total = std::max(total, v.attack + 0.05f);
    long count = (long)(total * MUSIC_RATE);
    const float tailFade = 0.03f;  // every note ends at exactly zero
    for (int copy = 0; copy < (v.detune > 0 ? 2 : 1); ++copy) {
        double f0 = freq * (copy ? 1.0 + v.detune : 1.0);
        float a0 = amp * (v.detune > 0 ? 0.6f : 1.0f);
        for (const Partial& p : v.partials) {
            double f = f0 * p.ratio;
            if (f > MUSIC_RATE * 0.45) continue;
            for (long i = 0; i < count; ++i) {
                float t = (float)i / MUSIC_RATE;
                float env = t < v.attack ? t / v.attack : 1.0f;
                if (p.decay > 0) env *= std::exp(-(t - std::min(t, v.attack)) / p.decay);
                if (sustained && t > seconds)
                    env *= std::max(0.0f, 1.0f - (t - seconds) / v.release);
                float left = total - t;
                if (left < tailFade) env *= left / tailFade;
                double phase = f * t;
                if (v.fmIndex > 0) {
                    float idx = v.fmIndex * std::exp(-t / v.fmDecay);
                    phase += idx * sine(f * v.fmRatio * t) / TwoPi;
                }
                buf[(start + i) % n] += a0 * p.amp * env * sine(phase);
            }
        }
    }
}

// A feedback echo on a periodic signal: every echo of the last notes lands at
// the start of the period, as it would when the track loops.
void periodicEcho(std::vector<float>& buf, long delay, float feedback, float mix) {
    const long n = (long)buf.size();
    std::vector<float> wet(n, 0.0f);
    float g = 1.0f;
    for (int k = 1; k <= 10; ++k) {
        g *= (k == 1) ? 1.0f : feedback;
        long shift = (delay * k) % n;
        for (long i = 0; i < n; ++i) wet[i] += g * buf[(i - shift + n) % n];
    }
    for (long i = 0; i < n; ++i) buf[i] += mix * wet[i];
}

// One-pole low-pass in its periodic steady state: run twice round the loop and
// keep the second pass.
void periodicLowPass(std::vector<float>& buf, float cutoff) {
    const long n = (long)buf.size();
    float a = 1.0f - std::exp(-(float)TwoPi * cutoff / MUSIC_RATE);
    float y = 0;
    for (long i = 0; i < n; ++i) y += a * (buf[i] - y);
    for (long i = 0; i < n; ++i) {
        y += a * (buf[i] - y);
        buf[i] = y;
    }
}

}  // namespace

TrackPlan trackPlan(int track) {
    TrackPlan p;
    Rng rng(1000 + track);
    // Keys walk round the circle of fifths; modes, timbres and progressions
    // cycle with different periods, so no two tracks share all of them.
    p.root = 48 + (track * 7) % 12;
    if (p.root > 54) p.root -= 12;
    p.mode = (track * 3 + track / 5) % 5;
    p.lead = (track * 5 + 1) % 6;
    p.pad = (track + track / 4) % 4;
    p.progression = (track * 7 + 3) % 6;
    p.beatsPerBar = (track % 5 == 2) ? 3 : 4;
    float bpm = 56.0f + (float)((track * 13) % 31);
    if (track == 0) {  // the title theme: D lydian, unhurried, bells over strings
        p.root = 50;
        p.mode = 2;
        p.lead = 1;
        p.pad = 1;
        p.progression = 1;
        p.beatsPerBar = 4;
        bpm = 66;
    }
    p.samplesPerBeat = (int)std::lround(MUSIC_RATE * 60.0 / bpm / 4) * 4;
    double barSeconds = (double)p.beatsPerBar * p.samplesPerBeat / MUSIC_RATE;
    double target = 34.0 + rng.below(22);
    p.bars = std::max(8, (int)std::lround(target / barSeconds / 4) * 4);
    while (p.bars * barSeconds < 30.5) p.bars += 4;
    while (p.bars * barSeconds > 89.5) p.bars -= 4;
    p.seed = 77u + 31u * (unsigned)track;
    return p;
}

std::vector<float> renderTrack(const TrackPlan& p) {
    const long n = p.length();
    std::vector<float> buf(n, 0.0f);
    Rng rng(p.seed);
    const Voice lead = leadVoice(p.lead);
    const Voice pad = padVoice(p.pad);
    const Voice bass{{{1, 1, 0}, {2, 0.3f, 0}, {3, 0.06f, 0}}, 0.03f, 0.4f};
    const Voice sparkle = leadVoice(5);
    const long bar = (long)p.beatsPerBar * p.samplesPerBeat;
    const float beatSec = (float)p.samplesPerBeat / MUSIC_RATE;
    const float barSec = beatSec * p.beatsPerBar;

    // Chords and bass, one chord per bar.
    for (int b = 0; b < p.bars; ++b) {
        int deg = Progressions[p.progression][b % 4];
        for (int k = 0; k < 3; ++k)
            addNote(buf, b * bar, barSec * 0.95f, noteFreq(degreeNote(p, deg + 2 * k) + 12), 0.09f, pad);
        int bassNote = degreeNote(p, deg) - 12;
        addNote(buf, b * bar, barSec * 0.6f, noteFreq(bassNote), 0.16f, bass);
        if (p.beatsPerBar == 4 && b % 2 == 1)
            addNote(buf, b * bar + 2 * p.samplesPerBeat, beatSec * 1.5f,
                    noteFreq(degreeNote(p, deg + 4) - 12), 0.10f, bass);
    }

    // Melody: three two-bar motifs arranged A A B A C C B A, each note snapped
    // to a chord tone on the strong beats.
    const int slotsPerBar = p.beatsPerBar * 2;  // eighth notes
    struct MotifNote {
        int slot, len, degree;
    };
    std::vector<MotifNote> motifs[3];
    for (int m = 0; m < 3; ++m) {
        int degree = 7 + rng.below(5);
        int slot = 0;
        while (slot < 2 * slotsPerBar) {
            bool strong = slot % 4 == 0;
            if (rng.unit() < (strong ? 0.55f : 0.22f)) {
                int len = 1 + rng.below(strong ? 4 : 2);
                len = std::min(len, 2 * slotsPerBar - slot);
                int step = rng.below(5) - 2;
                degree = std::min(13, std::max(5, degree + step));
                motifs[m].push_back({slot, len, degree});
                slot += len;
            } else {
                slot += 1;
            }
        }
    }
    const int form[8] = {0, 0, 1, 0, 2, 2, 1, 0};
    for (int pair = 0; pair * 2 < p.bars; ++pair) {
        int m = form[pair % 8];
        if (pair == 0 && p.bars > 8) continue;  // a breath of chords alone each time round
        for (const MotifNote& note : motifs[m]) {
            int barIndex = pair * 2 + note.slot / slotsPerBar;
            if (barIndex >= p.bars) break;
            int chord = Progressions[p.progression][barIndex % 4];
            int d = note.degree;
            if (note.slot % 4 == 0) {
                // nearest tone of the chord (degree, +2, +4 in any octave)
                int best = d, bestDist = 99;
                for (int c = d - 3; c <= d + 3; ++c) {
                    int rel = ((c - chord) % 7 + 7) % 7;
                    if ((rel == 0 || rel == 2 || rel == 4) && std::abs(c - d) < bestDist) {
                        best = c;
                        bestDist = std::abs(c - d);
                    }
                }
                d = best;
            }
            long start = barIndex * bar + (long)(note.slot % slotsPerBar) * p.samplesPerBeat / 2;
            addNote(buf, start, note.len * beatSec / 2, noteFreq(degreeNote(p, d)), 0.13f, lead);
        }
    }

    // High glints now and then, two octaves up.
    for (int b = 0; b < p.bars; ++b) {
        if (rng.unit() < 0.3f) {
            int chord = Progressions[p.progression][b % 4];
            int slot = 1 + 2 * rng.below(p.beatsPerBar);
            addNote(buf, b * bar + (long)slot * p.samplesPerBeat / 2, beatSec,
                    noteFreq(degreeNote(p, chord + 2 * rng.below(3)) + 24), 0.035f, sparkle);
        }
    }

    periodicEcho(buf, 3L * p.samplesPerBeat / 4, 0.35f, 0.28f);
    periodicLowPass(buf, 4200.0f);

    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
        for (float& s : buf) s *= 0.55f / peak;
    return buf;
}

std::vector<float> renderChime() {
    const int n = SOUND_RATE * 12 / 100;  // 0.12 s
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        double t = (double)i / SOUND_RATE;
        double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.03);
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
    return s.empty() ? 0.0f : std::fabs(s.front() - s.back());
}
