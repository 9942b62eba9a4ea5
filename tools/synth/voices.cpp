#include "tools/synth/voices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/synth/harmony.h"
#include "tools/synth/sine.h"

bool Voice::struck() const {
    for (const Partial& p : partials)
        if (p.decay > 0) return true;
    return false;
}

Voice leadVoice(int kind) {
    Voice v;
    switch (kind) {
    case 0:  // flute: sustained, a little breath of vibrato
        v.partials = {{1, 1, 0}, {2, 0.28f, 0}, {3, 0.09f, 0}, {4, 0.03f, 0}};
        v.attack = 0.07f;
        v.release = 0.3f;
        v.vibrato = 0.0035f;
        break;
    case 1:  // bell
        v.partials = {{1, 1, 1.9f}, {2.0f, 0.12f, 0.7f}};
        v.attack = 0.004f;
        v.fmRatio = 3.5f;
        v.fmIndex = 1.5f;
        v.fmDecay = 0.45f;
        break;
    case 2:  // harp
        v.partials = {{1, 1, 1.3f}, {2, 0.5f, 0.7f}, {3, 0.28f, 0.45f},
                      {4, 0.16f, 0.3f}, {5, 0.09f, 0.22f}, {6, 0.05f, 0.16f}};
        v.attack = 0.003f;
        break;
    case 3:  // clarinet: odd partials, sustained
        v.partials = {{1, 1, 0}, {3, 0.42f, 0}, {5, 0.2f, 0}, {7, 0.09f, 0}, {9, 0.04f, 0}};
        v.attack = 0.05f;
        v.release = 0.22f;
        v.vibrato = 0.0025f;
        break;
    case 4:  // marimba
        v.partials = {{1, 1, 0.65f}, {4, 0.3f, 0.12f}, {9.9f, 0.07f, 0.04f}};
        v.attack = 0.002f;
        break;
    case 5:  // celesta
        v.partials = {{1, 1, 1.5f}, {2.76f, 0.3f, 0.6f}, {5.4f, 0.12f, 0.25f}, {8.9f, 0.05f, 0.1f}};
        v.attack = 0.003f;
        break;
    case 6:  // electric piano
        v.partials = {{1, 1, 2.2f}, {2, 0.18f, 0.7f}, {7, 0.04f, 0.08f}};
        v.attack = 0.003f;
        v.fmRatio = 1.0f;
        v.fmIndex = 1.1f;
        v.fmDecay = 0.6f;
        break;
    default:  // vibraphone, with its slow tremolo
        v.partials = {{1, 1, 2.4f}, {4, 0.32f, 0.6f}, {10, 0.05f, 0.12f}};
        v.attack = 0.003f;
        v.tremolo = 0.25f;
        break;
    }
    return v;
}

Voice padVoice(int kind) {
    Voice v;
    v.chorus = true;
    switch (kind) {
    case 0:  // choir
        v.partials = {{1, 1, 0}, {2, 0.3f, 0}, {3, 0.12f, 0}, {4, 0.08f, 0}, {5, 0.04f, 0}};
        v.attack = 0.8f;
        v.release = 1.0f;
        break;
    case 1:  // strings
        for (int k = 1; k <= 8; ++k) v.partials.push_back({(float)k, std::pow((float)k, -1.3f), 0});
        v.attack = 1.0f;
        v.release = 1.2f;
        break;
    case 2:  // organ
        v.partials = {{1, 1, 0}, {2, 0.5f, 0}, {3, 0.2f, 0}, {4, 0.14f, 0}, {6, 0.05f, 0}};
        v.attack = 0.3f;
        v.release = 0.6f;
        break;
    case 3:  // hollow, odd partials
        v.partials = {{1, 1, 0}, {3, 0.3f, 0}, {5, 0.12f, 0}, {7, 0.05f, 0}};
        v.attack = 0.6f;
        v.release = 0.9f;
        break;
    case 4:  // warm, many soft partials
        for (int k = 1; k <= 10; ++k)
            v.partials.push_back({(float)k, std::exp(-(float)k / 3.5f) / (float)k * 1.33f, 0});
        v.attack = 0.5f;
        v.release = 1.0f;
        break;
    default:  // glassy
        v.partials = {{1, 1, 0}, {2, 0.15f, 0}, {4, 0.2f, 0}, {6, 0.08f, 0}};
        v.attack = 1.2f;
        v.release = 1.5f;
        break;
    }
    return v;
}

Voice bassVoice(int kind) {
    Voice v;
    if (kind == 0) {  // round and held
        v.partials = {{1, 1, 0}, {2, 0.35f, 0}, {3, 0.1f, 0}};
        v.attack = 0.03f;
        v.release = 0.35f;
    } else {  // plucked
        v.partials = {{1, 1, 1.6f}, {2, 0.45f, 0.7f}, {3, 0.15f, 0.35f}};
        v.attack = 0.005f;
    }
    return v;
}

int secondTimbre(int kind) {
    static const int timbres[SECOND_COUNT] = {2, 0, 4, 3};  // harp, flute, marimba, clarinet
    return timbres[kind];
}

bool secondIsArpeggio(int kind) { return kind == 0 || kind == 2; }

namespace {

// One partial of one copy of a note, added into the looping buffer from pos.
// The phase runs in fixed point (a whole turn is 2^32), so it never needs
// wrapping; frequency modulation and vibrato are compiled in only when used.
struct PartialRun {
    long pos, count, attackN;
    float amp, decayStep;
    uint32_t phase, step;
    uint32_t modPhase = 0, modStep = 0;
    float index = 0, indexStep = 1;
};

template <bool FM, bool Vibrato>
void run(std::vector<float>& buf, const PartialRun& r, const std::vector<float>& shape,
         const std::vector<float>& vib) {
    const long n = (long)buf.size();
    const long fadeN = 256;  // every note ends at exactly zero
    long pos = r.pos;
    uint32_t phase = r.phase, modPhase = r.modPhase;
    float decay = 1.0f, index = r.index;
    for (long i = 0; i < r.count; ++i) {
        float env = shape[(size_t)i] * decay;
        if (i >= r.attackN) decay *= r.decayStep;
        long left = r.count - i;
        if (left < fadeN) env *= (float)left / (float)fadeN;
        uint32_t ph = phase;
        if (FM) {
            ph += (uint32_t)(int32_t)(index * sine.at(modPhase) * 683565275.6f);  // turns / 2 pi, in 2^32ths
            modPhase += r.modStep;
            index *= r.indexStep;
        }
        buf[(size_t)pos] += r.amp * env * sine.at(ph);
        phase += Vibrato ? (uint32_t)((float)r.step * vib[(size_t)i]) : r.step;
        if (++pos == n) pos = 0;
    }
}

uint32_t turns(double t) { return (uint32_t)(uint64_t)std::llround((t - std::floor(t)) * 4294967296.0); }

}  // namespace

void addNote(std::vector<float>& buf, long start, float seconds, double freq, float amp,
             float velocity, const Voice& v, unsigned variant, bool damped) {
    const long n = (long)buf.size();
    const bool struck = v.struck();
    const float rate = (float)MUSIC_RATE;
    const long attackN = std::max(1L, (long)(v.attack * rate));
    const long holdN = std::max(attackN, (long)(seconds * rate));
    const long releaseN = std::max(1L, (long)((struck ? 0.4f : v.release) * rate));
    const bool releases = !struck || damped;

    // Chorus: the main voice with two quieter copies at unequal detunings, so
    // the beating never cancels the note and never settles into a pulse.
    struct Copy {
        double detune;
        float amp;
    };
    const Copy plain[1] = {{1.0, 1.0f}};
    const Copy chorus[3] = {{1.0, 0.86f}, {1.0027, 0.17f}, {0.99615, 0.13f}};
    const Copy* copies = v.chorus ? chorus : plain;
    const int copyCount = v.chorus ? 3 : 1;

    // How long each partial sounds: a struck one rings until it is 46 dB down,
    // far under the mix (or is damped after the note); a held one releases.
    auto length = [&](const Partial& p) {
        long count = struck ? attackN + (long)(p.decay * 5.3f * rate) : holdN + releaseN;
        if (damped) count = std::min(count, holdN + releaseN);
        return std::max(count, attackN + 256);
    };
    long longest = 0;
    for (const Partial& p : v.partials) longest = std::max(longest, length(p));

    // The envelope all partials share: attack, release and tremolo.
    std::vector<float> shape((size_t)longest);
    for (long i = 0; i < longest; ++i) {
        float env = 1.0f;
        if (i < attackN) {
            float x = (float)i / (float)attackN;
            env = struck ? x : x * x * (3 - 2 * x);  // pads swell in smoothly
        }
        if (releases && i >= holdN) {
            float r = std::max(0.0f, 1.0f - (float)(i - holdN) / (float)releaseN);
            env *= r * r;
        }
        if (v.tremolo > 0) env *= 1.0f - v.tremolo * 0.5f * (1.0f + sine(4.7 * i / rate));
        shape[(size_t)i] = env;
    }
    // Vibrato, shared by every partial of the note; it fades in after the attack.
    std::vector<float> vib;
    if (v.vibrato > 0) {
        vib.resize((size_t)longest);
        for (size_t i = 0; i < vib.size(); ++i) {
            float t = (float)i / rate;
            float depth = v.vibrato * std::min(1.0f, std::max(0.0f, (t - 0.25f) / 0.4f));
            vib[i] = 1.0f + depth * sine(5.1 * t);
        }
    }

    for (int c = 0; c < copyCount; ++c) {
        for (size_t k = 0; k < v.partials.size(); ++k) {
            const Partial& p = v.partials[k];
            const double f = freq * p.ratio * copies[c].detune;
            if (f > 9000.0) continue;
            // Softer notes are darker: upper partials fall with velocity.
            float bright = p.ratio > 1.5f ? std::pow(velocity, 0.6f * std::min(p.ratio - 1.0f, 4.0f)) : 1.0f;
            PartialRun r;
            r.pos = ((start % n) + n) % n;
            r.count = length(p);
            r.attackN = attackN;
            r.amp = amp * copies[c].amp * p.amp * bright;
            r.decayStep = struck ? std::exp(-1.0f / (p.decay * rate)) : 1.0f;
            r.phase = c == 0 ? 0u : turns(0.137 * (double)((variant * 7 + k * 3 + (unsigned)c * 11) % 7));
            r.step = turns(f / rate);
            if (v.fmIndex > 0) {
                r.modStep = turns(f * v.fmRatio / rate);
                r.index = v.fmIndex;
                r.indexStep = std::exp(-1.0f / (v.fmDecay * rate));
                run<true, false>(buf, r, shape, vib);
            } else if (!vib.empty()) {
                run<false, true>(buf, r, shape, vib);
            } else {
                run<false, false>(buf, r, shape, vib);
            }
        }
    }
}
