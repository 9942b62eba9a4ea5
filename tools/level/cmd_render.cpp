// lumenfold-level render: a picture of a level's start view, drawn by the
// game's own renderer in a real GL window, written as a PNG.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "level/readwrite.h"
#include "render/hud.h"
#include "render/levelprep.h"
#include "app/game.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "level/shapes.h"
#include "render/view.h"
#include "shell/playstate.h"
#include "tools/level/tool.h"

namespace {

const char* const USAGE =
    "render FILE OUT.png [--size WxH] [--maxdepth N] [--maxrealdepth N] [--keepaspect] [--boldwalls] [--hud]";
// Upper bound for each side of --size, in parsing and in the error text.
const int MAX_SIDE = 8192;

// Prints the reason and the usage line to stderr and returns 2, the status for a bad command line.
int usageError(const std::string& why) {
    fprintf(stderr, "lumenfold-level render: %s\nusage: lumenfold-level %s\n", why.c_str(), USAGE);
    return 2;
}

// A whole number, as the configuration reads it: truncated toward zero.
bool parseNumber(const std::string& s, float& out) {
    // "12.7" gives 12 and "-3.9" gives -3; trailing text, a range error, inf, nan and magnitudes
    // above 1e9 are refused, which keeps the cast to long long in range.
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = strtod(s.c_str(), &end);
    if (*end != '\0' || errno != 0 || !std::isfinite(v) || std::fabs(v) > 1e9) return false;
    out = (float)(long long)v;
    return true;
}

bool parseSize(const std::string& s, int& w, int& h) {
    int n = 0;
    char x = 0;
    // %n records how many characters were consumed, so trailing text such as "640x480px" is
    // refused; %n does not add to sscanf's count, so 3 means a full match.
    if (sscanf(s.c_str(), "%d%c%d%n", &w, &x, &h, &n) != 3 || (size_t)n != s.size() || (x != 'x' && x != 'X'))
        return false;
    return w > 0 && h > 0 && w <= MAX_SIDE && h <= MAX_SIDE;
}

// The GL state the game sets up at start-up.
bool openWindow(int w, int h) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
    // Double buffering has to be requested before SDL_SetVideoMode creates the GL context.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(w, h, 32, SDL_OPENGL)) return false;
    SDL_WM_SetCaption("lumenfold-level render", nullptr);
    // The game's screen size globals take the picture size before init_GL runs.
    SCREEN_WIDTH = w;
    SCREEN_HEIGHT = h;
    if (!init_GL()) return false;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Any GL error left over from setup counts as a failure to open.
    return glGetError() == GL_NO_ERROR;
}

// Options may come in any order around the two file names; the first non-option is the input and
// the second the output.
int renderCommand(const std::vector<std::string>& args) {
    std::string in, out;
    int w = 640, h = 480;
    float maxdepth = 500, maxrealdepth = 50;
    bool keepaspect = false, boldwalls = false, hud = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--keepaspect") {
            // As the game draws with keepaspect = true: true shapes at any picture size.
            keepaspect = true;
        } else if (a == "--boldwalls") {
            boldwalls = true;
        } else if (a == "--hud") {
            // The head-up display as it shows when the level starts.
            hud = true;
        } else if (a == "--size" || a == "--maxdepth" || a == "--maxrealdepth") {
            if (i + 1 >= args.size()) return usageError(a + " needs a value");
            const std::string& v = args[++i];
            if (a == "--size") {
                if (!parseSize(v, w, h)) return usageError("bad size \"" + v + "\" (WxH, 1 to 8192 each)");
            } else if (!parseNumber(v, a == "--maxdepth" ? maxdepth : maxrealdepth)) {
                return usageError("bad number \"" + v + "\" for " + a);
            }
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return usageError("unknown option \"" + a + "\"");
        } else if (in.empty()) {
            in = a;
        } else if (out.empty()) {
            out = a;
        } else {
            return usageError("too many arguments");
        }
    }
    if (out.empty()) return usageError("a level file and an output file are needed");

    // As a level start does: empty tables, then the file's rooms.
    clearsizes();
    // No message is printed here when the load fails.
    if (!loadLevelFile(in, level)) return 1;

    // Renderer globals are set from the options before the window opens.
    MAXDEPTH = maxdepth;
    MAXREALDEPTH = maxrealdepth;
    KEEPASPECT = keepaspect;
    BOLDWALLS = boldwalls;
    HUD = hud;
    if (!openWindow(w, h)) {
        fprintf(stderr, "lumenfold-level render: cannot open a GL window (%s)\n", SDL_GetError());
        // SDL is shut down on this failure path too.
        SDL_Quit();
        return 1;
    }
    // The order is window and GL, then level preparation, then the optional HUD, then a single
    // levelshow draw.
    prepareLevelForDrawing();
    if (hud) {
        // Play state is set before hudLevelStarted is called.
        gamestate = GS_PLAY;
        hudLevelStarted();
    }
    levelshow();
    // The pixels are read back before SDL_Quit, which tears down the GL context that holds them.
    Image img = readBackBuffer(w, h);
    SDL_Quit();

    std::string error;
    if (!writePng(out, img, &error)) {
        fprintf(stderr, "lumenfold-level render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

ToolCommandRegistrar registrar({"render", USAGE, renderCommand});

}  // namespace
