// A real SDL window with an OpenGL context for in-process drawing tests.
#pragma once

#include <vector>

// Opens (once per process) a w x h window, sets the game's GL state (blending,
// identity matrices, the shape display lists) as start-up does. Returns false
// when no display is available.
bool openTestWindow(int w = 640, int h = 480);
// Makes the test window w x h: a window of another size is closed first, and
// its GL context with it, so the game's GL state is set up again in the new one
// (display lists built before are gone; a fixture level must be finished again).
bool openTestWindowSized(int w, int h);

struct RGB {
    float r, g, b;
};

// Reads one pixel of the back buffer (what has been drawn since the last clear).
// x, y are window pixels from the lower-left corner.
RGB readPixel(int x, int y);
// Reads one pixel of the front buffer (the frame last shown).
RGB readFrontPixel(int x, int y);
// Converts normalised device coordinates (-1..1) to the pixel that holds them.
void ndcToPixel(float nx, float ny, int& px, int& py);
// True when the two colours agree within tol on every component.
bool near(const RGB& a, const RGB& b, float tol = 0.02f);

// One primitive captured in feedback mode (GL_2D): its token and its vertices
// in window coordinates.
struct FeedbackPrimitive {
    int token;                  // GL_POLYGON_TOKEN, GL_LINE_TOKEN, GL_LINE_RESET_TOKEN, ...
    std::vector<float> xy;      // x0, y0, x1, y1, ...
};
// Runs draw() in feedback mode and returns what the GL would have rasterised.
std::vector<FeedbackPrimitive> captureFeedback(void (*draw)(void*), void* arg = nullptr);
