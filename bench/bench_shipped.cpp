// Frame cost of every shipped level along walks from its start. Needs a display
// and the built levels (cmake --build <dir> --target levels); run:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench_shipped [FILTER...]
//       [--frames N] [--steps N] [--every N] [--top N] [--png DIR] [--hashes FILE]
//       [--size WxH] [--boldwalls] [--config FILE] [--calibrate]
// FILTER keeps the levels whose "<chapter>/<n>" contains it (e.g. 2-folds/2);
// FILTERs that are .dat files measure those files instead.
//
// Each level is drawn in a 640x480 window at maxdepth 500 and maxrealdepth 50
// (clamped to the matrix stack, as at start-up), or under the settings of
// --config FILE (a settings/config.txt: its maxdepth, maxrealdepth, hud,
// keepaspect, boldwalls and framebudget; not its window size). The views are
// its start and those met on four walks from it (headings start + 0, 90, 180
// and 270 degrees, the game's forward step, turning 2 radians when blocked, a
// view every 40 steps or --every N). Every view is timed over a few frames;
// the costliest are timed again over --frames frames, frame about frame with
// the reference view (the start of 1-first-steps/0, two rooms), and listed
// costliest first:
//   rooms   room copies the renderer went through
//   shown   of them, the copies drawn (the others put no pixel on screen)
//   cut     copies the frame budget left out (with --config and a budget)
//   Mfrag   million fragments rasterised (GL_SAMPLES_PASSED around levelshow);
//           it does not depend on the machine's load, so compare this figure
//   ms      median wall-clock milliseconds of a frame (levelshow, swap,
//           glFinish); meaningful only on a quiet machine, so the 1-minute load
//           average is printed beside it
//   cpu     median CPU milliseconds of the process (all renderer threads) per
//           frame: near ms when one core does the work, up to twice it when
//           both cores draw
//   best    the fastest of those frames, the one the load disturbed least
//   1-0     the reference view's fastest frame, its frames taken between the
//           view's
//   x1-0    best over that: the ratio holds under a load where milliseconds
//           do not
// Then the costliest view of every level, in level order.
// --calibrate instead covers the window N times with translucent polygons
// (one window-sized rectangle, or squares of 320 down to 20 pixels, each
// drawn like a room) and reports what those blended fragments cost here.
// --png DIR writes each level's costliest view as DIR/<chapter>-<n>.png.
// --hashes FILE writes a hash of every view's picture, one line per view, so
// that the pictures of two builds can be compared with diff.
// --boldwalls draws with the boldwalls setting on.
#include <algorithm>
#include <chrono>
#include <cinttypes>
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
#include "render/framebudget.h"
#include "render/hud.h"
#include "render/levelprep.h"
#include "level/mathstuff.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "level/shapes.h"
#include "render/view.h"
#include "shell/config.h"
#include "shell/playstate.h"
#include "support/glcontext.h"
#include "support/renderlevels.h"
#include "support/shippedviews.h"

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
    double ms = 0, cpu = 0, best = 0;
};

struct ViewCost {
    long rooms = 0, shown = 0, cut = 0;
    double mfrag = 0;
    FrameTime t;
};

// What a frame drew, as the game draws it: levelshow, then the swap.
void drawView() {
    levelshow();
    SDL_GL_SwapBuffers();
}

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
    return ViewCost{roomsDrawnLastFrame, roomsShownLastFrame, roomsCutLastFrame, samples / 1e6, {}};
}

double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Medians of the wall-clock time and of the CPU time of this process (all of
// llvmpipe's threads) per frame. The CPU time hardly depends on the load. The
// frame budget, when on, hears of each frame's time as the game tells it.
FrameTime medianMs(void (*draw)(), int frames) {
    std::vector<double> ms, cpu;
    draw();
    glFinish();
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        draw();
        glFinish();
        cpu.push_back(cpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        frameDrawn(ms.back());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return FrameTime{ms[ms.size() / 2], cpu[cpu.size() / 2]};
}

ViewCost measureView(int frames) {
    ViewCost c = countView();
    c.t = medianMs(drawView, frames);
    return c;
}

bool loadShipped(const std::string& path) { return loadLevelToLook(path); }

void savePng(const std::string& dir, const std::string& name) {
    levelshow();
    Image img = readBackBuffer(W, H);
    std::string error;
    if (!writePng(dir + "/" + name + ".png", img, &error)) fprintf(stderr, "%s\n", error.c_str());
    SDL_GL_SwapBuffers();
}

uint64_t viewHash() {
    levelshow();
    const uint64_t h = frameHash(readBackBuffer(W, H));
    SDL_GL_SwapBuffers();
    return h;
}

// A view of a level, where bench_shipped looks from, and what it costs.
struct LevelView {
    fs::path file;
    std::string level, label;
    PlayerPos at;
    ViewCost cost;
    double ratio = 0, reference = 0;
};

void printHeader(const char* title) {
    printf("%s\n", title);
    printf("%-26s %6s %6s %5s %7s %7s %7s %7s %6s %6s | %5s\n", "view", "rooms", "shown", "cut", "Mfrag", "ms", "cpu",
           "best", "1-0", "x1-0", "load");
}

void printView(const LevelView& v, double load) {
    const std::string name = v.level + " " + v.label;
    printf("%-26s %6ld %6ld %5ld %7.2f %7.1f %7.1f %7.1f %6.1f %6.1f | %5.2f\n", name.c_str(), v.cost.rooms,
           v.cost.shown, v.cost.cut, v.cost.mfrag, v.cost.t.ms, v.cost.t.cpu, v.cost.t.best, v.reference, v.ratio, load);
}

// The reference view: the start of the two-room first level.
fs::path referenceLevel;

// Times the view and the reference view frame about frame, each frame after
// one not timed, so that both meet the same load: the view's medians, and
// its median wall-clock time over the reference's.
void compareWithReference(LevelView& v, int frames) {
    std::vector<double> ms, cpu, refMs;
    auto timeOne = [](std::vector<double>& wall, std::vector<double>* proc) {
        drawView();
        glFinish();
        auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        drawView();
        glFinish();
        if (proc) proc->push_back(cpuMs() - c0);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        frameDrawn(wall.back());
    };
    const bool haveRef = !referenceLevel.empty();
    for (int i = 0; i < frames; ++i) {
        if (haveRef && loadShipped(referenceLevel.string())) timeOne(refMs, nullptr);
        loadShipped(v.file.string());
        level.player = v.at;
        timeOne(ms, &cpu);
    }
    const ViewCost counted = countView();
    auto median = [](std::vector<double>& x) {
        std::sort(x.begin(), x.end());
        return x.empty() ? 0.0 : x[x.size() / 2];
    };
    v.cost = counted;
    v.cost.t = FrameTime{median(ms), median(cpu), ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end())};
    // The fastest frames are those the load disturbed least.
    const double ref = refMs.empty() ? 0 : *std::min_element(refMs.begin(), refMs.end());
    v.ratio = ref > 0 ? v.cost.t.best / ref : 0;
    v.reference = ref;
}

void benchLevels(const std::vector<std::string>& filters, int frames, int steps, int every, int top,
                 const std::string& pngDir, const std::string& hashFile) {
    std::vector<fs::path> files, named;
    const fs::path chapters = fs::path(LUMENFOLD_CONTENT_DIR) / "chapters";
    std::error_code ec;
    if (!pngDir.empty()) fs::create_directories(pngDir, ec);
    for (const auto& ch : fs::directory_iterator(chapters, ec))
        for (const auto& f : fs::directory_iterator(ch.path(), ec))
            if (f.path().extension() == ".dat") files.push_back(f.path());
    if (fs::is_regular_file(chapters / "1-first-steps" / "0.dat", ec)) referenceLevel = chapters / "1-first-steps" / "0.dat";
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
    FILE* hashes = hashFile.empty() ? nullptr : fopen(hashFile.c_str(), "w");
    if (!hashFile.empty() && !hashes) fprintf(stderr, "cannot write %s\n", hashFile.c_str());

    printf("maxdepth %.0f, maxrealdepth %.0f, %dx%d%s%s%s, frame budget %s, median of %d frames\n", MAXDEPTH,
           MAXREALDEPTH, W, H, BOLDWALLS ? ", boldwalls" : "", KEEPASPECT ? ", keepaspect" : "", HUD ? ", hud" : "",
           frameBudgetMs() > 0 ? (std::to_string((int)frameBudgetMs()) + " ms").c_str() : "off", frames);

    // Every view, timed over a few frames; the costliest of each level kept.
    std::vector<LevelView> all, worstOfLevel;
    for (const auto& f : files) {
        const std::string name = f.parent_path().filename().string() + "/" + f.stem().string();
        bool keep = kept.empty();
        for (const auto& s : kept) keep = keep || name.find(s) != std::string::npos;
        if (!keep) continue;
        if (!loadShipped(f.string())) continue;
        std::vector<LevelView> views;
        for (const View& v : walkViews(steps, every)) views.push_back(LevelView{f, name, v.label, v.at, {}, 0});
        size_t worst = 0;
        for (size_t i = 0; i < views.size(); ++i) {
            level.player = views[i].at;
            views[i].cost = measureView(3);
            if (hashes)
                fprintf(hashes, "%s %s %016" PRIx64 "\n", name.c_str(), views[i].label.c_str(), viewHash());
            if (views[i].cost.t.ms > views[worst].cost.t.ms) worst = i;
        }
        worstOfLevel.push_back(views[worst]);
        all.insert(all.end(), views.begin(), views.end());
        if (!pngDir.empty()) {
            level.player = views[worst].at;
            std::string file = name;
            std::replace(file.begin(), file.end(), '/', '-');
            savePng(pngDir, file);
        }
    }
    if (hashes) fclose(hashes);

    // The costliest views again, each over `frames` frames right after the reference.
    auto byMs = [](const LevelView& a, const LevelView& b) { return a.cost.t.ms > b.cost.t.ms; };
    std::sort(all.begin(), all.end(), byMs);
    if ((int)all.size() > 2 * top) all.resize(2 * top);
    for (LevelView& v : all) compareWithReference(v, frames);
    std::sort(all.begin(), all.end(), byMs);
    if ((int)all.size() > top) all.resize(top);
    printHeader("the costliest views");
    for (const LevelView& v : all) printView(v, loadAverage());
    double worstRatio = 0;
    for (const LevelView& v : all) worstRatio = std::max(worstRatio, v.ratio);
    printf("costliest view: %.1f times the reference\n\n", worstRatio);

    printHeader("the costliest view of each level");
    for (LevelView& v : worstOfLevel) {
        compareWithReference(v, frames);
        printView(v, loadAverage());
        fflush(stdout);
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
    SDL_GL_SwapBuffers();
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
    int frames = 9, steps = 240, every = 40, top = 10;
    bool cal = false;
    std::string pngDir, hashFile, config;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::max(1, atoi(argv[++i]));
        } else if (a == "--steps" && i + 1 < argc) {
            steps = std::max(0, atoi(argv[++i]));
        } else if (a == "--every" && i + 1 < argc) {
            every = std::max(1, atoi(argv[++i]));
        } else if (a == "--top" && i + 1 < argc) {
            top = std::max(1, atoi(argv[++i]));
        } else if (a == "--png" && i + 1 < argc) {
            pngDir = argv[++i];
        } else if (a == "--hashes" && i + 1 < argc) {
            hashFile = argv[++i];
        } else if (a == "--config" && i + 1 < argc) {
            config = argv[++i];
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
    float maxdepth = 500, maxrealdepth = 50;
    if (!config.empty()) {
        std::string error;
        if (!readSettingsFile(config.c_str(), error)) {
            fprintf(stderr, "cannot load the settings %s: %s\n", config.c_str(), error.c_str());
            return 1;
        }
        maxdepth = getmaxdepth();
        maxrealdepth = getmaxrealdepth();
        HUD = gethud();
        KEEPASPECT = getkeepaspect();
        BOLDWALLS = BOLDWALLS || getboldwalls();
        setFrameBudget(getframebudget());
        gamestate = GS_PLAY;  // the head-up display shows in play
    }
    if (!openTestWindow(W, H)) {
        fprintf(stderr, "no display (run under xvfb-run)\n");
        return 1;
    }
    GLint stack = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &stack);
    MAXDEPTH = maxdepth;
    MAXREALDEPTH = std::min(maxrealdepth, (float)(stack - 2));  // clamped as at start-up
    if (cal)
        calibrate(frames);
    else
        benchLevels(filters, frames, steps, every, top, pngDir, hashFile);
    SDL_Quit();
    return 0;
}
