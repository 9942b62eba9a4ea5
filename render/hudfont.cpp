/*
 * A 3 x 5 cell font for the head-up display, drawn with immediate-mode GL. Each glyph is a
 * 15-character string read row by row, three cells to a row, with '#' marking a lit cell.
 * hudCellPixels chooses a whole-pixel cell size for the window. hudPixelSpace then maps window
 * pixels to the view, and drawHudText, which relies on that mapping, turns each lit cell into one
 * square.
 */
#include "render/hudfont.h"

#include <cmath>

#include <GL/gl.h>

namespace {

struct Glyph {
    char c;
    const char* cells;  // 15 characters: five rows of three
};

const Glyph GLYPHS[] = {
    {'a', ".#.#.#####.##.#"}, {'b', "##.#.###.#.###."}, {'c', ".###..#..#...##"},
    {'d', "##.#.##.##.###."}, {'e', "####..##.#..###"}, {'f', "####..##.#..#.."},
    {'g', ".###..#.##.#.##"}, {'h', "#.##.#####.##.#"}, {'i', "###.#..#..#.###"},
    {'j', "..#..#..##.#.#."}, {'k', "#.##.###.#.##.#"}, {'l', "#..#..#..#..###"},
    {'m', "#.########.##.#"}, {'n', "##.#.##.##.##.#"}, {'o', ".#.#.##.##.#.#."},
    {'p', "##.#.###.#..#.."}, {'q', ".#.#.##.###..##"}, {'r', "##.#.###.#.##.#"},
    {'s', ".###...#...###."}, {'t', "###.#..#..#..#."}, {'u', "#.##.##.##.####"},
    {'v', "#.##.##.##.#.#."}, {'w', "#.##.########.#"}, {'x', "#.##.#.#.#.##.#"},
    {'y', "#.##.#.#..#..#."}, {'z', "###..#.#.#..###"}, {'0', "####.##.##.####"},
    {'1', ".#.##..#..#.###"}, {'2', "###..#####..###"}, {'3', "###..####..####"},
    {'4', "#.##.####..#..#"}, {'5', "####..###..####"}, {'6', "####..####.####"},
    {'7', "###..#..#..#..#"}, {'8', "####.#####.####"}, {'9', "####.####..###."},
    {'-', "......###......"}, {':', "....#.....#...."}, {'.', ".............#."}, {';', "....#.....#.#.."},
    {',', "..........#.#.."}, {'\'', ".#..#.........."}, {'?', "###..#.#.....#."},
    {'!', ".#..#..#.....#."}, {'/', "..#..#.#.#..#.."}, {'(', ".#.#..#..#...#."},
    {')', ".#...#..#..#.#."},
};

}  // namespace

// A linear search of the table; a character it lacks, including the space, gives nullptr.
const char* hudGlyph(char c) {
    for (const Glyph& g : GLYPHS)
        if (g.c == c) return g.cells;
    return nullptr;
}

int hudCellPixels(int windowHeight) {
    // At 720 rows, 3 * 720 / 480 = 4.5, which lround rounds away from zero to 5. At 300 rows it
    // gives 2, which the floor raises to 3.
    const int cell = (int)std::lround(3.0 * windowHeight / 480.0);
    return cell < 3 ? 3 : cell;
}

void hudPixelSpace(int width, int height) {
    glLoadIdentity();
    // The scale acts on a vertex first and the translation second, so pixel (0, 0) lands at (-1,
    // 1) and (width, height) lands at (1, -1).
    glTranslatef(-1, 1, 0);
    glScalef(2.0f / (float)width, -2.0f / (float)height, 1);
}

void drawHudText(int x, int y, int cell, const std::string& s) {
    // A lit cell leaves a gap of a quarter cell (at least a pixel) to its
    // neighbours, so the holes of an 8 or a b stay open.
    int gap = cell / 4;
    // A 3-pixel cell gives a gap of 0, raised here to 1, so each lit square is 2 pixels wide.
    if (gap < 1) gap = 1;
    const int lit = cell - gap;
    glBegin(GL_QUADS);
    for (size_t k = 0; k < s.size(); ++k) {
        const char* cells = hudGlyph(s[k]);
        // A character with no glyph draws nothing but still takes its 4-cell advance, because gx
        // depends on k.
        if (!cells) continue;
        const int gx = x + (int)k * 4 * cell;
        for (int i = 0; i < 15; ++i) {
            if (cells[i] != '#') continue;
            const float x0 = (float)(gx + (i % 3) * cell), y0 = (float)(y + (i / 3) * cell);
            glVertex2f(x0, y0);
            glVertex2f(x0 + lit, y0);
            glVertex2f(x0 + lit, y0 + lit);
            glVertex2f(x0, y0 + lit);
        }
    }
    glEnd();
}
