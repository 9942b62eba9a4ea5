// Programme loudness after ITU-R BS.1770 (K-weighting, 400 ms blocks with 75%
// overlap, absolute gate at -70 LUFS and relative gate 10 LU below), for mono.
#pragma once

#include <vector>

// LUFS of the whole signal; -inf (a very large negative number) for silence.
double integratedLoudness(const std::vector<float>& s, int rate);
