// Sine by table with linear interpolation: the renderer calls it hundreds of
// millions of times per track.
#pragma once

#include <cmath>
#include <cstdint>

constexpr double TwoPi = 6.283185307179586;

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
    float at(uint32_t phase) const {  // phase in 2^32ths of a turn
        uint32_t i = phase >> 19;
        float f = (float)(phase & 0x7ffff) * (1.0f / 524288.0f);
        return v[i] + (v[i + 1] - v[i]) * f;
    }
};
extern const SineTable sine;
