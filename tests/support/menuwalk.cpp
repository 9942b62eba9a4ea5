/*
 * Maps the game's -1..1 view coordinates to window pixels and polls the running game's window for
 * expected colours. A test can then press keys and wait for each screen of the start-up path in
 * turn: intro, title, menu, chapter list, level list, prelude.
 */
#include "support/menuwalk.h"

ScreenColour at(const GameProcess& game, float nx, float ny) {
    // Example: nx = -0.45 gives x = 0.55 * 0.5 * 640 = 176. ny is flipped so +1 is the top row,
    // and a value of 1.0 would land one past the edge, hence the clamps.
    int x = (int)((nx + 1) * 0.5f * W), y = (int)((1 - ny) * 0.5f * H);
    if (x >= W) x = W - 1;
    if (y >= H) y = H - 1;
    return game.windowPixel(x, y);
}

ScreenColour grey(int g) { return ScreenColour{g, g, g}; }

bool waitColour(const GameProcess& game, float nx, float ny, ScreenColour want) {
    return GameProcess::waitFor([&] { return near(at(game, nx, ny), want, 12); }, 60);
}

bool waitLine(const GameProcess& game, float nx, float ny) {
    // Checks x-1..x+1 without clamping, because the truncated position may sit a pixel off the
    // line.
    int x = (int)((nx + 1) * 0.5f * W), y = (int)((1 - ny) * 0.5f * H);
    return GameProcess::waitFor([&] {
        for (int dx = -1; dx <= 1; ++dx)
            if (near(game.windowPixel(x + dx, y), grey(255), 12)) return true;
        return false;
    });
}

float rowBoxX(float x0) { return x0 + 0.05f + 0.66f; }
// Row 0 gives 0.7 - 0.15 - 0.05 = 0.5, and each further row sits 0.15 lower.
float rowBoxY(int r) { return 0.7f - 0.15f * (r + 1) - 0.05f; }

testing::AssertionResult toFirstLevelList(GameProcess& game, bool custom) {
    if (!game.waitForWindow()) return testing::AssertionFailure() << "no window: " << game.err();
    if (!waitColour(game, -0.45f, 0.4f, grey(178))) return testing::AssertionFailure() << "intro square";
    game.key("Escape");
    if (!waitLine(game, 0.3f, 0.9f)) return testing::AssertionFailure() << "title line";
    game.key("space");
    if (!waitColour(game, 0.85f, -0.32f, grey(128))) return testing::AssertionFailure() << "menu";
    if (custom) game.key("Down");  // "custom"
    game.key("space");
    if (!waitColour(game, rowBoxX(-0.92f), rowBoxY(0), grey(77)))
        return testing::AssertionFailure() << "chapter row";
    game.key("Right");
    if (!waitColour(game, rowBoxX(0.09f), rowBoxY(0), grey(77)))
        return testing::AssertionFailure() << "level row 0";
    return testing::AssertionSuccess();
}

testing::AssertionResult toPlayOfFirstLevel(GameProcess& game) {
    testing::AssertionResult list = toFirstLevelList(game, false);
    if (!list) return list;
    game.key("Return");
    if (!waitColour(game, -0.89f, 0.88f, grey(255))) return testing::AssertionFailure() << "prelude";
    game.key("space");
    return testing::AssertionSuccess();
}
