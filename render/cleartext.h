// The prelude in steady, legible lettering: the head-up display's 3 x 5
// glyphs drawn on whole pixels, as large as the window lets the longest
// prelude (11 lines of 16) be, in a block centred in the window.
#pragma once

#include <string>

// Cell size in pixels for a window: the largest that fits 16 characters
// across and 11 lines down, with a margin; at least 2.
int clearTextCell(int width, int height);

// Draws the prelude `text` (laid out as the trembling prelude is) in the text
// colour on the current frame, with the modelview left as it was.
void drawClearText(const char* text, int width, int height);
