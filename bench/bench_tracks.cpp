// What loading a shipped music track costs: each track is decoded whole into
// the mixer's format (44.1 kHz 16-bit stereo) when a level starts, behind the
// one black frame of loadtrack. Needs the built music (cmake --build <dir>
// --target music); run:
//   build/bench_tracks [--benchmark_filter=...]
// Reports per track the milliseconds of one decode and, as counters, the
// seconds of music and the megabytes the decoded track holds while it plays.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <SDL/SDL.h>

#include "shell/trackdecode.h"

namespace {

void decodeShippedTrack(benchmark::State& state) {
    std::string path = std::string(LUMENFOLD_CONTENT_DIR) + "/ogg/" +
                       std::to_string(state.range(0)) + ".ogg";
    std::vector<Uint8> samples;
    for (auto _ : state) {
        if (!decodetrack(path, 44100, AUDIO_S16SYS, 2, samples)) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["seconds"] = (double)samples.size() / 4 / 44100;
    state.counters["MB"] = (double)samples.capacity() / (1024 * 1024);
}

}  // namespace

BENCHMARK(decodeShippedTrack)->DenseRange(0, 37)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
