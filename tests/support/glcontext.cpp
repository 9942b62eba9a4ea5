#include "support/glcontext.h"

#include <cmath>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "app/game.h"
#include "level/levelstructs.h"
#include "render/outlines.h"
#include "render/view.h"

static bool windowOpen = false;

bool openTestWindow(int w, int h) {
    if (windowOpen) return true;
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(w, h, 32, SDL_OPENGL)) return false;
    SCREEN_WIDTH = w;
    SCREEN_HEIGHT = h;
    // the same GL state the game sets up at start-up
    if (!init_GL()) return false;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    windowOpen = true;
    return true;
}

bool openTestWindowSized(int w, int h) {
    if (windowOpen && SCREEN_WIDTH == w && SCREEN_HEIGHT == h) return true;
    if (windowOpen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        windowOpen = false;
        // The lists died with the context. Forget their names, or the next
        // rebuild would delete lists the new context has given those names.
        allocated = false;
        level.outlineLists = level.shapeLists = 0;
        level.markerList = level.tableList = level.flowerList = 0;
        level.bedroomList = level.bedroom2List = level.bathroomList = 0;
    }
    return openTestWindow(w, h);
}

RGB readPixel(int x, int y) {
    float px[3] = {0, 0, 0};
    // The default read buffer is where drawing goes. (sdl12-compat backs the
    // window with a framebuffer object, where selecting GL_BACK is an error.)
    glReadPixels(x, y, 1, 1, GL_RGB, GL_FLOAT, px);
    return RGB{px[0], px[1], px[2]};
}

RGB readFrontPixel(int x, int y) {
    float px[3] = {0, 0, 0};
    glReadBuffer(GL_FRONT);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_FLOAT, px);
    glReadBuffer(GL_BACK);
    return RGB{px[0], px[1], px[2]};
}

void ndcToPixel(float nx, float ny, int& px, int& py) {
    px = (int)std::floor((nx + 1.0f) * 0.5f * SCREEN_WIDTH);
    py = (int)std::floor((ny + 1.0f) * 0.5f * SCREEN_HEIGHT);
    if (px >= SCREEN_WIDTH) px = SCREEN_WIDTH - 1;
    if (py >= SCREEN_HEIGHT) py = SCREEN_HEIGHT - 1;
}

bool near(const RGB& a, const RGB& b, float tol) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

std::vector<FeedbackPrimitive> captureFeedback(void (*draw)(void*), void* arg) {
    std::vector<float> buf(1 << 16);
    glFeedbackBuffer((GLsizei)buf.size(), GL_2D, buf.data());
    glRenderMode(GL_FEEDBACK);
    draw(arg);
    int n = glRenderMode(GL_RENDER);
    std::vector<FeedbackPrimitive> out;
    for (int i = 0; i < n;) {
        int token = (int)buf[i++];
        int count = 0;
        switch (token) {
            case GL_POINT_TOKEN: case GL_BITMAP_TOKEN: case GL_DRAW_PIXEL_TOKEN:
            case GL_COPY_PIXEL_TOKEN: count = 1; break;
            case GL_LINE_TOKEN: case GL_LINE_RESET_TOKEN: count = 2; break;
            case GL_POLYGON_TOKEN: count = (int)buf[i++]; break;
            case GL_PASS_THROUGH_TOKEN: ++i; continue;
            default: return out;  // unknown token: stop rather than misread
        }
        FeedbackPrimitive p{token, std::vector<float>(buf.begin() + i, buf.begin() + i + 2 * count)};
        i += 2 * count;
        out.push_back(p);
    }
    return out;
}
