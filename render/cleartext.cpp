/*
 * Sizes a cell so the longest prelude fits the window, centres that block, and draws each laid-out
 * line at whole-pixel steps.
 */
#include "render/cleartext.h"

#include <GL/gl.h>

#include "render/font.h"
#include "render/hudfont.h"

namespace {
const int COLUMNS = 16, LINES = 11;
const int CHAR_CELLS = 4;  // a glyph of 3 and a space
const int LINE_CELLS = 7;  // a glyph of 5 and two between lines
}  // namespace

int clearTextCell(int width, int height) {
    const int across = width / (COLUMNS * CHAR_CELLS + 4);
    const int down = height / (LINES * LINE_CELLS + 4);
    // At 640x480: across 640/68 = 9, down 480/81 = 5, so the cell is 5.
    const int cell = across < down ? across : down;
    return cell < 2 ? 2 : cell;
}

void drawClearText(const char* text, int width, int height) {
    const int cell = clearTextCell(width, height);
    // Less the trailing space of the last column and the gap after the last line.
    const int blockWidth = (COLUMNS * CHAR_CELLS - 1) * cell;
    const int blockHeight = (LINES * LINE_CELLS - 2) * cell;
    const int x = (width - blockWidth) / 2, y = (height - blockHeight) / 2;
    glPushMatrix();
    hudPixelSpace(width, height);
    glColor4fv(c_text);
    int line = 0;
    for (const std::string& s : textLines(text)) drawHudText(x, y + line++ * LINE_CELLS * cell, cell, s);
    glPopMatrix();
}
