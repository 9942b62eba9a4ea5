// The head-up display's own lettering: glyphs of 3 x 5 cells drawn on whole
// pixels, so that every letter and digit stays legible at any window size
// (the menus' 3 x 4 font cannot tell an 8 from a block).
#pragma once

#include <string>

// The 3 x 5 cells of a character, five rows from the top, each three
// characters of '#' (lit) or '.'; nullptr for a character it does not draw.
const char* hudGlyph(char c);

// Pixels between cell centres for a window of the given height: 3 at 480
// rows, in proportion above.
int hudCellPixels(int windowHeight);

// Draws s with its top-left corner at window pixel (x, y) from the top-left
// of the window, in the current colour, one character every 4 cells. Expects
// a modelview of window pixels, y down (see hudPixelSpace).
void drawHudText(int x, int y, int cell, const std::string& s);

// Makes the modelview matrix map window pixels (y down from the top-left) to
// the window. The caller pushes and pops the matrix.
void hudPixelSpace(int width, int height);
