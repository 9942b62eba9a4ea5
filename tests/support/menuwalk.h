// Reading and walking the real game's screens by keys, for end-to-end tests
// of a game whose window is W x H (the size configText gives by default).
#pragma once

#include <gtest/gtest.h>

#include "support/e2e.h"

constexpr int W = 640, H = 480;

// The pixel of the window that holds the point (nx, ny) of the game's -1..1 view.
ScreenColour at(const GameProcess& game, float nx, float ny);
ScreenColour grey(int g);
// Waits until the point shows the colour.
bool waitColour(const GameProcess& game, float nx, float ny, ScreenColour want);
// Waits for a white one-pixel vertical line at nx (it may fall on either side
// of a pixel boundary).
bool waitLine(const GameProcess& game, float nx, float ny);

// Row r of the chapter (x0 = -0.92) or level (x0 = 0.09) column: a point of
// its box to the right of its text.
float rowBoxX(float x0);
float rowBoxY(int r);

// From the start of the game to the level list of the first chapter (shipped,
// or custom), its cursor on level 0.
testing::AssertionResult toFirstLevelList(GameProcess& game, bool custom);
// From there on into play of that shipped level: its prelude, then Space.
testing::AssertionResult toPlayOfFirstLevel(GameProcess& game);
