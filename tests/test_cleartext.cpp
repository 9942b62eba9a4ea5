// The prelude in steady, legible lettering (cleartext), and the prelude's
// line layout it shares with the trembling text, read back from a real window.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "level/levelstructs.h"
#include "progress/screens.h"
#include "render/cleartext.h"
#include "render/font.h"
#include "render/hudfont.h"
#include "shell/config.h"
#include "support/glcontext.h"

namespace {

TEST(TextLines, AreTheLinesThePreludeIsDrawnIn) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc", {"abc"}},
        {"", {}},
        {"walk through the open side.", {"walk through the", " open side."}},  // 16 to a line, spaces kept
        {"ab*cd", {"ab", "cd"}},
        {"Ab c", {" b c"}},  // no glyph: an empty cell
        {"*x", {"", "x"}},
        // after a "*" the line holds one character fewer, as the game has always drawn it
        {"a*bcdefghijklmnopq", {"a", "bcdefghijklmnop", "q"}},
    };
    for (const auto& c : cases) EXPECT_EQ(textLines(c.text), c.lines) << c.text;
    EXPECT_EQ(textLines(std::string(176, 'x').c_str()).size(), 11u);
    EXPECT_TRUE(textLines(nullptr).empty());
}

TEST(ClearText, EveryCharacterALevelTextMayHoldHasALegibleGlyph) {
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789?,.;!:-'")) EXPECT_TRUE(hudGlyph(c)) << c;
}

// Whether the cell (column i, row j) of character k of line `line` is lit,
// read at the middle of its lit square.
bool cellLit(int width, int height, int line, int k, int i, int j) {
    const int cell = clearTextCell(width, height);
    const int x0 = (width - 63 * cell) / 2, y0 = (height - 75 * cell) / 2;
    const int lit = cell - (cell / 4 < 1 ? 1 : cell / 4);
    const int x = x0 + (k * 4 + i) * cell + lit / 2;
    const int yTop = y0 + (line * 7 + j) * cell + lit / 2;
    const RGB p = readPixel(x, height - 1 - yTop);
    return p.r > 0.5f && p.g > 0.5f && p.b > 0.5f;
}

TEST(ClearText, ThePreludeIsDrawnCellByCellInTheMiddleOfTheWindow) {
    const struct {
        int width, height, cell;
    } sizes[] = {{640, 480, 5}, {1280, 720, 8}, {320, 240, 2}, {480, 640, 7}};
    for (const auto& s : sizes) {
        ASSERT_TRUE(openTestWindowSized(s.width, s.height));
        EXPECT_EQ(clearTextCell(s.width, s.height), s.cell) << s.width << "x" << s.height;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        drawClearText("8 ;*g9", s.width, s.height);
        const struct {
            int line, k;
            char c;
        } glyphs[] = {{0, 0, '8'}, {0, 2, ';'}, {1, 0, 'g'}, {1, 1, '9'}};
        for (const auto& g : glyphs)
            for (int n = 0; n < 15; ++n)
                EXPECT_EQ(cellLit(s.width, s.height, g.line, g.k, n % 3, n / 3), hudGlyph(g.c)[n] == '#')
                    << s.width << "x" << s.height << " '" << g.c << "' cell " << n;
        for (int n = 0; n < 15; ++n)  // the space
            EXPECT_FALSE(cellLit(s.width, s.height, 0, 1, n % 3, n / 3)) << s.width << "x" << s.height;
    }
}

TEST(ClearText, TheInterludeUsesItOnlyWithTheSetting) {
    ASSERT_TRUE(openTestWindowSized(640, 480));
    level.text = "8";
    for (bool clear : {false, true}) {
        C_CLEARTEXT = clear;
        glClearColor(0, 0, 0, 1);
        interludeshow();
        // The trembling prelude starts near the top-left corner; the clear one
        // is centred.
        int x, y;
        ndcToPixel(-0.89f, 0.88f, x, y);
        const RGB corner = readPixel(x, y);
        EXPECT_EQ(corner.r > 0.5f, !clear) << clear;
        EXPECT_EQ(cellLit(640, 480, 0, 0, 1, 2), clear) << clear;  // the 8's middle stroke
    }
    C_CLEARTEXT = false;
}

}  // namespace
