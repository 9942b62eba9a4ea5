// Flat drawing helpers for the menus and the editor overlay, in window units.
#pragma once

#include <string>

// A filled axis-aligned quad with corners (x0, y0) and (x1, y1), current colour.
void drawQuad(float x0, float y0, float x1, float y1);
// Steady text with its origin at (x, y), optionally scaled further.
void drawTextAt(float x, float y, const std::string& s, float scale = 1);
