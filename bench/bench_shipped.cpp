// Frame cost of every shipped level at the default drawing limits. Needs a
// display and the built levels (cmake --build <dir> --target levels); run:
//   xvfb-run -a -s "-screen 0 1024x768x24" build-perf/bench_shipped [FILTER...]
//       [--frames N] [--steps N] [--every N] [--png DIR] [--size WxH] [--boldwalls] [--calibrate]
// FILTER keeps the levels whose "<chapter>/<n>" contains it (e.g. 2-folds/2);
// FILTERs that are .dat files measure those files instead.
//
// For each level, in a 640x480 window at maxdepth 500 and maxrealdepth 50
// (clamped to the matrix stack, as at start-up), it draws the start view and
// the views met on four walks from the start (headings start + 0, 90, 180 and
// 270 degrees, the game's forward step, turning 2 radians when blocked, a view
// every 40 steps or --every N) and reports for the start view and for the
// costliest walk view:
//   rooms   room copies drawn
//   Mfrag   million fragments rasterised (GL_SAMPLES_PASSED around levelshow);
//           it does not depend on the machine's load, so compare this figure
//   ms      median wall-clock milliseconds of a frame (levelshow, swap,
//           glFinish) over --frames frames; meaningful only on a quiet machine,
//           so the 1-minute load average is printed beside it
//   cpu     median CPU milliseconds of the process (all renderer threads) per
//           frame: near ms when one core does the work, up to twice it when
//           both cores draw
// --calibrate instead covers the window N times with translucent polygons
// (one window-sized rectangle, or squares of 320 down to 20 pixels, each
// drawn like a room) and reports what those blended fragments cost here.
// --png DIR writes each level's costliest view as DIR/<chapter>-<n>.png.
// --boldwalls draws with the boldwalls setting on.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL/SDL.h>

#include "gameplay/movement.h"
#include "level/levelstructs.h"
#include "level/readwrite.h"
#include "render/levelprep.h"
#include "level/mathstuff.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "level/shapes.h"
#include "render/view.h"
#include "support/glcontext.h"

namespace fs = std::filesystem;

namespace {

int W = 640, H = 480;  // --size WxH changes it (fill scales with the area, per-call costs do not)

double loadAverage() {
    double l = -1;
    if (FILE* f = fopen("/proc/loadavg", "r")) {
        if (fscanf(f, "%lf", &l) != 1) l = -1;
        fclose(f);
    }
    return l;
}

struct FrameTime {
    double ms = 0, cpu = 0;
};

struct ViewCost {
    long rooms = 0;
    double mfrag = 0;
    FrameTime t;
};

// Fragments and rooms of one levelshow.
ViewCost countView() {
    static GLuint query = 0;
    if (!query) glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    levelshow();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    SDL_GL_SwapBuffers();
    return ViewCost{roomsDrawnLastFrame, samples / 1e6, {}};
}

double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Medians of the wall-clock time and of the CPU time of this process (all of
// llvmpipe's threads) per frame. The CPU time hardly depends on the load.
FrameTime medianMs(void (*draw)(), int frames) {
    std::vector<double> ms, cpu;
    draw();
    glFinish();
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        draw();
        SDL_GL_SwapBuffers();
        glFinish();
        cpu.push_back(cpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return FrameTime{ms[ms.size() / 2], cpu[cpu.size() / 2]};
}

ViewCost measureView(int frames) {
    ViewCost c = countView();
    c.t = medianMs(levelshow, frames);
    return c;
}

bool loadShipped(const std::string& path) {
    clearsizes();
    if (!loadLevelFile(path, level)) return false;
    prepareLevelForDrawing();
    // Walks only look: no goal may end the level under them.
    level.params.visit = level.params.explore = level.params.mirror = false;
    return true;
}

// One forward step as the level update takes it; a blocked step turns instead.
void walkStep() {
    PlayerPos& p = level.player;
    const float dx = cosf(p.angle) * pspeed / p.scale, dy = sinf(p.angle) * pspeed / p.scale;
    const int room = p.room;
    const float x = p.x, y = p.y;
    if (CanMove(p.room, p.x + dx, p.y + dy)) {
        p.x += dx;
        p.y += dy;
    } else if (p.room == room && p.x == x && p.y == y) {
        p.angle += 2.0f;
    }
}

void savePng(const std::string& dir, const std::string& name) {
    levelshow();
    Image img = readBackBuffer(W, H);
    std::string error;
    if (!writePng(dir + "/" + name + ".png", img, &error)) fprintf(stderr, "%s\n", error.c_str());
    SDL_GL_SwapBuffers();
}

void benchLevels(const std::vector<std::string>& filters, int frames, int steps, int every,
                 const std::string& pngDir) {
    std::vector<fs::path> files, named;
    const fs::path chapters = fs::path(LUMENFOLD_CONTENT_DIR) / "chapters";
    std::error_code ec;
    if (!pngDir.empty()) fs::create_directories(pngDir, ec);
    for (const auto& ch : fs::directory_iterator(chapters, ec))
        for (const auto& f : fs::directory_iterator(ch.path(), ec))
            if (f.path().extension() == ".dat") files.push_back(f.path());
    // A filter naming a level file measures that file instead (a level being made).
    std::vector<std::string> kept;
    for (const auto& s : filters) {
        if (fs::path(s).extension() == ".dat" && fs::is_regular_file(s, ec))
            named.push_back(fs::absolute(s));
        else
            kept.push_back(s);
    }
    if (!named.empty()) {
        files = named;
        kept.clear();
    }
    if (files.empty()) {
        fprintf(stderr, "no levels in %s (build the target levels first)\n", chapters.c_str());
        return;
    }
    auto key = [](const fs::path& p) {
        return std::make_pair(p.parent_path().filename().string(), std::stoi(p.stem().string()));
    };
    if (named.empty())
        std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) { return key(a) < key(b); });

    printf("maxdepth %.0f, maxrealdepth %.0f, %dx%d, median of %d frames%s\n", MAXDEPTH, MAXREALDEPTH, W, H, frames,
           BOLDWALLS ? ", boldwalls" : "");
    printf("%-14s %6s %7s %7s %7s | %6s %7s %7s %7s %-10s | %5s\n", "level", "rooms", "Mfrag", "ms", "cpu",
           "rooms", "Mfrag", "ms", "cpu", "worst at", "load");
    printf("%-14s %30s | %41s |\n", "", "start view", "costliest walk view");
    for (const auto& f : files) {
        const std::string name = f.parent_path().filename().string() + "/" + f.stem().string();
        bool keep = kept.empty();
        for (const auto& s : kept) keep = keep || name.find(s) != std::string::npos;
        if (!keep) continue;
        if (!loadShipped(f.string())) continue;
        const PlayerPos start = level.player;
        const double load = loadAverage();
        ViewCost first = measureView(frames);

        ViewCost worst{0, -1, {}};
        PlayerPos worstAt = start;
        std::string worstLabel = "start";
        for (int h = 0; h < 4; ++h) {
            level.player = start;
            level.player.angle = start.angle + h * (float)Pi / 2;
            for (int s = 1; s <= steps; ++s) {
                walkStep();
                if (s % every != 0) continue;
                ViewCost c = countView();
                if (c.mfrag > worst.mfrag) {
                    worst = c;
                    worstAt = level.player;
                    worstLabel = "h" + std::to_string(h * 90) + "s" + std::to_string(s);
                }
            }
        }
        if (first.mfrag >= worst.mfrag) {
            worst = first;
            worstAt = start;
            worstLabel = "start";
        } else {
            level.player = worstAt;
            worst.t = medianMs(levelshow, frames);
        }
        printf("%-14s %6ld %7.2f %7.1f %7.1f | %6ld %7.2f %7.1f %7.1f %-10s | %5.2f\n", name.c_str(),
               first.rooms, first.mfrag, first.t.ms, first.t.cpu, worst.rooms, worst.mfrag, worst.t.ms,
               worst.t.cpu, worstLabel.c_str(), load);
        fflush(stdout);
        if (!pngDir.empty()) {
            level.player = worstAt;
            std::string file = name;
            std::replace(file.begin(), file.end(), '/', '-');
            savePng(pngDir, file);
        }
    }
}

// Calibration scenes: `layers` times the whole window covered by translucent
// squares of side `cell` pixels (0: one window-sized rectangle per layer),
// turned 30 degrees as rooms usually are, each with its own colour call,
// matrix push and display list call, as the renderer draws a room.
int layers = 0, cell = 0;
GLuint squareList = 0;

void drawLayers() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    for (int l = 0; l < layers; ++l) {
        glColor4f(0.5f, 0.6f, 0.5f, 0.5f);
        if (cell == 0) {
            glRecti(-1, -1, 1, 1);
            continue;
        }
        for (float y = -H / 2.0f - cell; y < H / 2.0f + cell; y += cell * 0.8f) {
            for (float x = -W / 2.0f - cell; x < W / 2.0f + cell; x += cell * 0.8f) {
                glPushMatrix();
                glScalef(2.0f / W, 2.0f / H, 1);
                glTranslatef(x + l * 7 % cell, y, 0);
                glRotatef(30, 0, 0, 1);
                glScalef((float)cell, (float)cell, 1);
                glColor4f(0.5f, 0.6f, 0.5f, 0.5f);
                glCallList(squareList);
                glPopMatrix();
            }
        }
    }
}

void calibrate(int frames) {
    glMatrixMode(GL_MODELVIEW);
    squareList = glGenLists(1);
    glNewList(squareList, GL_COMPILE);
    glBegin(GL_POLYGON);
    glVertex2f(-0.5f, -0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(0.5f, 0.5f);
    glVertex2f(-0.5f, 0.5f);
    glEnd();
    glEndList();
    GLuint query = 0;
    glGenQueries(1, &query);
    printf("translucent layers covering the %dx%d window, median of %d frames\n", W, H, frames);
    printf("%6s %6s %8s %8s %8s %8s %10s %6s\n", "cell", "layers", "polys", "Mfrag", "ms", "cpu", "Mfrag/s",
           "load");
    for (int c : {0, 320, 160, 80, 40, 20}) {
        for (int n : {0, 1, 10, 20, 40, 60}) {
            if (c == 0 && n == 0) continue;
            if (c != 0 && (n == 0 || n > 40)) continue;
            cell = c;
            layers = n;
            glBeginQuery(GL_SAMPLES_PASSED, query);
            drawLayers();
            glEndQuery(GL_SAMPLES_PASSED);
            GLuint samples = 0;
            glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
            const double mfrag = samples / 1e6;
            long polys = 0;
            if (c != 0)
                polys = (long)n * (long)((H + 2.0 * c) / (c * 0.8f) + 1) * (long)((W + 2.0 * c) / (c * 0.8f) + 1);
            else
                polys = n;
            SDL_GL_SwapBuffers();
            const FrameTime t = medianMs(drawLayers, frames);
            printf("%6d %6d %8ld %8.2f %8.2f %8.2f %10.0f %6.2f\n", c, n, polys, mfrag, t.ms, t.cpu,
                   mfrag / t.ms * 1000, loadAverage());
            fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> filters;
    int frames = 9, steps = 240, every = 40;
    bool cal = false;
    std::string pngDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::max(1, atoi(argv[++i]));
        } else if (a == "--steps" && i + 1 < argc) {
            steps = std::max(0, atoi(argv[++i]));
        } else if (a == "--every" && i + 1 < argc) {
            every = std::max(1, atoi(argv[++i]));
        } else if (a == "--png" && i + 1 < argc) {
            pngDir = argv[++i];
        } else if (a == "--size" && i + 1 < argc) {
            if (sscanf(argv[++i], "%dx%d", &W, &H) != 2 || W < 1 || H < 1) W = 640, H = 480;
        } else if (a == "--boldwalls") {
            BOLDWALLS = true;
        } else if (a == "--calibrate") {
            cal = true;
        } else {
            filters.push_back(a);
        }
    }
    if (!openTestWindow(W, H)) {
        fprintf(stderr, "no display (run under xvfb-run)\n");
        return 1;
    }
    GLint stack = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &stack);
    MAXDEPTH = 500;
    MAXREALDEPTH = std::min(50.0f, (float)(stack - 2));  // the default, clamped as at start-up
    if (cal)
        calibrate(frames);
    else
        benchLevels(filters, frames, steps, every, pngDir);
    SDL_Quit();
    return 0;
}
