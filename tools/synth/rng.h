// Small deterministic generator, so every build renders the same music.
#pragma once

#include <cstdint>

struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 0x9e3779b9u) { next(); }
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float unit() { return (float)(next() >> 8) * (1.0f / 16777216.0f); }
    int below(int n) { return (int)(next() % (uint32_t)n); }
    bool chance(float p) { return unit() < p; }
};
