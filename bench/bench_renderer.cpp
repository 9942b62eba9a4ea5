// Frame cost of the portal renderer on a few characteristic levels built in
// code, at several drawing budgets. Needs a display; run under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench_renderer
// Each benchmark draws whole frames (levelshow, buffer swap, glFinish) in a
// 640x480 window with the game's default colours (all fading on) and reports:
//   rooms      room copies drawn per frame
//   ms/frame   wall-clock milliseconds per frame
//   of_33ms    ms/frame divided by the 33 ms frame budget (below 1 holds 30 fps)
//   Mfrag      million fragments rasterised per frame (GL_SAMPLES_PASSED); it
//              does not depend on the machine's load
// The levelshow_boldwalls cases draw the same frames with the boldwalls setting.
#include <chrono>
#include <cstdio>
#include <functional>

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include "level/levelstructs.h"
#include "render/renderer.h"
#include "render/view.h"
#include "support/renderlevels.h"

namespace {

// The colours a new level gets in the editor, fading with depth.
void gameColours() {
    ColourScheme& c = level.colours;
    const float outline[4] = {1, 1, 1, 1}, uo[4] = {0.5f, 0.5f, 0.6f, 1}, ue[4] = {0.5f, 0.6f, 0.5f, 1},
                vo[4] = {0.6f, 0.5f, 0.6f, 1}, ve[4] = {0.6f, 0.6f, 0.5f, 1};
    for (int i = 0; i < 4; ++i) {
        c.outline[i] = outline[i];
        c.unreachedOdd[i] = uo[i];
        c.unreachedEven[i] = ue[i];
        c.visitedOdd[i] = vo[i];
        c.visitedEven[i] = ve[i];
        c.background[i] = i == 3 ? 1 : 0;
    }
    c.edgeTransparency = c.roomTransparency = c.entityTransparency = true;
}

// Tall rectangles (shape 4, 2 x 8) glued top to bottom in a ring of 40: a
// straight corridor of even portals seen along its length.
void corridor() {
    beginFixtureLevel(std::vector<int>(40, 4));
    for (int r = 0; r < 40; ++r) glue(r, 3, (r + 1) % 40, 1, true);
    level.player.y = -3;
    level.player.scale = 0.1f;
}

// One diamond whose opposite edges are glued together: the room tiles the view.
void selfGlued() {
    beginFixtureLevel({0});
    glue(0, 0, 0, 2, true);
    glue(0, 1, 0, 3, true);
    level.player.x = 0.1f;
    level.player.scale = 0.3f;
}

// 60 triangles, each glued to the next around a ring and across to the one
// opposite: every room branches three ways.
void maze() {
    const int n = 60;
    beginFixtureLevel(std::vector<int>(n, 1));
    for (int r = 0; r < n; ++r) glue(r, 0, (r + 1) % n, 1, true);
    for (int r = 0; r < n / 2; ++r) glue(r, 2, r + n / 2, 2, r % 3 != 0);
    level.player.scale = 0.3f;
}

// A hexagon whose six edges are mirrors (odd portals glued to themselves).
void mirrors() {
    beginFixtureLevel({15});
    for (int j = 0; j < 6; ++j) glue(0, j, 0, j, false);
    level.entityData.entities[0].type = 4;
    level.entityData.entities[0].x = 0.3f;
    level.player.x = -0.2f;
    level.player.scale = 0.3f;
}

// One room of every shape: a ring through edges 0 and 1, and edge 2 glued
// across the ring, so the scales change at every portal; every entity kind.
void manyShapes() {
    std::vector<int> shapes;
    for (int k = 0; k < 32; ++k) shapes.push_back(k);
    beginFixtureLevel(shapes);
    for (int r = 0; r < 32; ++r) glue(r, 0, (r + 1) % 32, 1, r % 2 == 0);
    for (int r = 0; r < 16; ++r) glue(r, 2, r + 16, 2, true, r % 5 == 4);
    for (int r = 0; r < 32; ++r) {
        Entity& e = level.entityData.entities[r];
        e.type = 1 + r % 15;
        e.x2 = e.type == 4 ? 2.5f : 0.5f;
        e.y2 = 0.5f;
    }
    level.player.room = 15;
    level.player.scale = 0.3f;
}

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

void drawFrames(benchmark::State& state, void (*build)(), bool boldWalls) {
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

    double ms = 0;
    long frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        levelshow();
        SDL_GL_SwapBuffers();
        glFinish();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    state.counters["rooms"] = (double)roomsDrawnLastFrame;
    state.counters["Mfrag"] = fragmentsOfOneFrame() / 1e6;
    state.counters["ms/frame"] = ms / frames;
    state.counters["of_33ms"] = ms / frames / 33.0;
}

void registerAll() {
    const struct { const char* name; void (*build)(); } levels[] = {
        {"corridor", corridor}, {"selfglued", selfGlued}, {"maze", maze},
        {"mirrors", mirrors},   {"manyshapes", manyShapes},
    };
    for (bool bold : {false, true}) {
        for (const auto& l : levels) {
            auto build = l.build;
            const std::string name = std::string(bold ? "levelshow_boldwalls/" : "levelshow/") + l.name;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [build, bold](benchmark::State& s) { drawFrames(s, build, bold); })
                ->Arg(50)
                ->Arg(500)
                ->Arg(2000)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
