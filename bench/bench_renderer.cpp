// Frame cost of the portal renderer on a few characteristic levels built in
// code (tests/support/syntheticlevels.h), at several drawing budgets, with
// and without a frame budget. Needs a display; run under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench_renderer
//   xvfb-run -a -s "-screen 0 4096x4096x24" build/bench_renderer --worst
// Each benchmark draws whole frames (levelshow, buffer swap, glFinish) in a
// 640x480 window with the game's default colours (all fading on) and reports:
//   rooms      room copies drawn per frame (the last frame)
//   shown      of them, those that put a pixel on screen
//   Mfrag      million fragments rasterised per frame (GL_SAMPLES_PASSED); it
//              does not depend on the machine's load
//   ms/frame   mean wall-clock milliseconds per frame
//   of_33ms    ms/frame divided by the 33 ms frame period (below 1 holds 30 fps)
// levelshow_budget25 draws the same frames with a frame budget of 25 ms, as the
// shipped settings have it, after 30 frames to settle, and also reports:
//   within     the share of frames that took no longer than the budget
//   on_time    the share of frames that took no longer than the 33 ms frame
//   worst_ms   the slowest frame
//   kept       rooms drawn over the rooms the same view draws without the budget
// The levelshow_boldwalls cases draw with the boldwalls setting.
//
// --worst instead draws the worst levels there are for the drawing limits:
// one room of each shape with every side glued to itself (through a mirror,
// or evenly), the player at its centre at the usual start scale 0.2, at the
// largest maxdepth the settings accept for each window size, and prints the
// costliest of them per size. The accepted ranges rest on this table.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include "level/levelstructs.h"
#include "level/shapes.h"
#include "render/copyplan.h"
#include "render/framebudget.h"
#include "render/renderer.h"
#include "render/view.h"
#include "shell/settingsrange.h"
#include "support/renderlevels.h"
#include "support/syntheticlevels.h"

namespace {

// Fragments that one levelshow rasterises.
double fragmentsOfOneFrame() {
    GLuint query = 0, samples = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    levelshow();
    glEndQuery(GL_SAMPLES_PASSED);
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);
    SDL_GL_SwapBuffers();
    return samples;
}

double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One frame as the game draws it, told to the frame budget; its milliseconds.
double timedFrame() {
    auto t0 = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    levelshow();
    SDL_GL_SwapBuffers();
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    frameDrawn(ms);
    return ms;
}

// Room copies the view draws with every copy the limits allow.
long roomsWithoutBudget() {
    CopyPlan plan;
    planCopies(plan, SCREEN_WIDTH, SCREEN_HEIGHT, INFINITY);
    return 1 + (long)plan.copies.size();
}

const int MAXDEPTHS[] = {500, 5000, 50000};
const float BUDGET_MS = 25;
const int SETTLING_FRAMES = 30;

void drawFrames(benchmark::State& state, void (*build)(), bool boldWalls, float budget) {
    if (!openTestWindow(640, 480)) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    BOLDWALLS = boldWalls;  // before the wall lists are built
    build();
    gameColours();
    finishFixtureLevel();
    GLint stack = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &stack);
    MAXDEPTH = (float)state.range(0);
    MAXREALDEPTH = std::min(50.0f, (float)(stack - 2));  // the default, clamped as at start-up
    setFrameBudget(budget);
    if (budget > 0)
        for (int i = 0; i < SETTLING_FRAMES; ++i) timedFrame();

    double ms = 0, worst = 0;
    long frames = 0, within = 0, onTime = 0;
    for (auto _ : state) {
        const double t = timedFrame();
        ms += t;
        worst = std::max(worst, t);
        within += t <= budget;
        onTime += t <= 33;
        ++frames;
    }
    state.counters["rooms"] = (double)roomsDrawnLastFrame;
    state.counters["shown"] = (double)roomsShownLastFrame;
    state.counters["ms/frame"] = ms / frames;
    state.counters["of_33ms"] = ms / frames / 33.0;
    if (budget > 0) {
        state.counters["within"] = (double)within / frames;
        state.counters["on_time"] = (double)onTime / frames;
        state.counters["worst_ms"] = worst;
        state.counters["kept"] = (double)roomsDrawnLastFrame / roomsWithoutBudget();
    }
    state.counters["Mfrag"] = fragmentsOfOneFrame() / 1e6;
    setFrameBudget(0);
    BOLDWALLS = false;
}

void registerAll() {
    for (const SyntheticLevel& l : syntheticLevels()) {
        auto build = l.build;
        for (float budget : {0.0f, BUDGET_MS}) {
            const std::string name = std::string(budget > 0 ? "levelshow_budget25/" : "levelshow/") + l.name;
            auto* b = benchmark::RegisterBenchmark(
                name.c_str(), [build, budget](benchmark::State& s) { drawFrames(s, build, false, budget); });
            for (int d : MAXDEPTHS) b->Arg(d);
            b->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
        }
    }
    for (const SyntheticLevel& l : syntheticLevels()) {
        auto build = l.build;
        benchmark::RegisterBenchmark((std::string("levelshow_boldwalls/") + l.name).c_str(),
                                     [build](benchmark::State& s) { drawFrames(s, build, true, 0); })
            ->Arg(500)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    }
}

// The costliest frame of the worst levels at each window size, at the largest
// maxdepth accepted there, without a frame budget.
void worstLevels() {
    const int sizes[][2] = {{320, 240}, {640, 480}, {1024, 768}, {1280, 960}, {1920, 1080}, {2560, 1440}, {4096, 4096}};
    printf("one room glued to itself on every side, player at its centre, scale 0.2, no frame budget\n");
    printf("%-10s %8s | %-10s %7s %7s %8s %9s %9s | %5s\n", "window", "maxdepth", "worst", "rooms", "shown",
           "Mfrag", "cpu ms", "wall ms", "load");
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        if (!openTestWindowSized(w, h)) {
            printf("%dx%d: no window\n", w, h);
            continue;
        }
        const float maxdepth = maxDrawBudget(w, h);
        struct Cost {
            std::string level;
            long rooms = 0, shown = 0;
            double mfrag = 0, cpu = 0, wall = 0;
        } worst;
        for (int k = 0; k < 32; ++k) {
            for (bool mirror : {true, false}) {
                selfGluedRoom(k, mirror);
                gameColours();
                finishFixtureLevel();
                MAXDEPTH = maxdepth;
                MAXREALDEPTH = 30;
                timedFrame();  // the first frame of a level builds what the later ones reuse
                Cost c;
                c.level = std::to_string(k) + (mirror ? " mirror" : " even");
                const int frames = 2;
                const double c0 = cpuMs();
                for (int i = 0; i < frames; ++i) c.wall = std::max(c.wall, timedFrame());
                c.cpu = (cpuMs() - c0) / frames;
                c.rooms = roomsDrawnLastFrame;
                c.shown = roomsShownLastFrame;
                if (c.cpu > worst.cpu) {
                    c.mfrag = fragmentsOfOneFrame() / 1e6;
                    worst = c;
                }
            }
        }
        double load = -1;
        if (FILE* f = fopen("/proc/loadavg", "r")) {
            if (fscanf(f, "%lf", &load) != 1) load = -1;
            fclose(f);
        }
        printf("%4dx%-5d %8.0f | %-10s %7ld %7ld %8.1f %9.0f %9.0f | %5.2f\n", w, h, maxdepth, worst.level.c_str(),
               worst.rooms, worst.shown, worst.mfrag, worst.cpu, worst.wall, load);
        fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--worst") {
            worstLevels();
            SDL_Quit();
            return 0;
        }
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
