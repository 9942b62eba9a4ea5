// Sine by table with linear interpolation: the renderer calls it hundreds of
// millions of times per track.
#pragma once

#include <cmath>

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
};
extern const SineTable sine;
