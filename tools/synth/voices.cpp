#include "tools/synth/voices.h"

#include <algorithm>
#include <cmath>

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

void addNote(std::vector<float>& buf, long start, float seconds, double freq, float amp,
             float velocity, const Voice& v, unsigned variant, bool damped) {
    const long n = (long)buf.size();
    const bool struck = v.struck();
    const float rate = (float)MUSIC_RATE;
    const long attackN = std::max(1L, (long)(v.attack * rate));
    const long holdN = std::max(attackN, (long)(seconds * rate));
    const long releaseN = std::max(1L, (long)((struck ? 0.4f : v.release) * rate));
    const bool releases = !struck || damped;
    const long fadeN = 256;  // every note ends at exactly zero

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

    // Vibrato, shared by every partial of the note; it fades in after the attack.
    std::vector<float> vib;
    if (v.vibrato > 0) {
        vib.resize((size_t)(holdN + releaseN));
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
            float a = amp * copies[c].amp * p.amp * bright;
            // A struck partial rings until it is 46 dB down, far under the mix.
            long count = struck ? attackN + (long)(p.decay * 5.3f * rate) : holdN + releaseN;
            if (damped) count = std::min(count, holdN + releaseN);
            count = std::max(count, attackN + fadeN);
            const float decayStep = struck ? std::exp(-1.0f / (p.decay * rate)) : 1.0f;
            const double inc = f / rate;
            double phase = c == 0 ? 0.0 : 0.137 * (double)((variant * 7 + k * 3 + (unsigned)c * 11) % 7);
            double modPhase = 0;
            const double modInc = f * v.fmRatio / rate;
            float index = v.fmIndex;
            const float indexStep = v.fmIndex > 0 ? std::exp(-1.0f / (v.fmDecay * rate)) : 1.0f;
            float decayEnv = 1.0f;
            long pos = ((start % n) + n) % n;
            for (long i = 0; i < count; ++i) {
                float env;
                if (i < attackN) {
                    float x = (float)i / (float)attackN;
                    env = struck ? x : x * x * (3 - 2 * x);  // pads swell in smoothly
                } else {
                    env = 1.0f;
                }
                if (struck) {
                    if (i >= attackN) decayEnv *= decayStep;
                    env *= decayEnv;
                }
                if (releases && i >= holdN) {
                    float r = 1.0f - (float)(i - holdN) / (float)releaseN;
                    env *= r * r;
                }
                long left = count - i;
                if (left < fadeN) env *= (float)left / (float)fadeN;
                if (v.tremolo > 0) env *= 1.0f - v.tremolo * 0.5f * (1.0f + sine(4.7 * i / rate));
                double ph = phase;
                if (v.fmIndex > 0) {
                    ph += index * sine(modPhase) * 0.15915494;
                    modPhase += modInc;
                    index *= indexStep;
                }
                buf[(size_t)pos] += a * env * sine(ph);
                phase += vib.empty() ? inc : inc * vib[(size_t)std::min<long>(i, (long)vib.size() - 1)];
                if (++pos == n) pos = 0;
            }
        }
    }
}
