#include "support/glcontext.h"

#include <cmath>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "render/outlines.h"
#include "shell/globals.h"

static bool windowOpen = false;

bool openTestWindow(int w, int h) {
    if (windowOpen) return true;
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(w, h, 32, SDL_OPENGL)) return false;
    SCREEN_WIDTH = w;
    SCREEN_HEIGHT = h;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glShadeModel(GL_FLAT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    allocOutlineLists(80);
    buildLists();
    windowOpen = true;
    return true;
}

RGB readPixel(int x, int y) {
    float px[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_FLOAT, px);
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
