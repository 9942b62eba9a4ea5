// The stroke font: lit cells read back where the glyph metrics put them.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/font.h"
#include "support/glcontext.h"

namespace {

// Colours compared through near(), so small rendering differences still match.
const RGB WHITE{1, 1, 1}, BLACK{0, 0, 0};

// Each test starts from black, draws in white and uses an identity modelview. Without a display
// the test is skipped rather than failed.
class Font : public ::testing::Test {
protected:
    void SetUp() override {
        if (!openTestWindow()) GTEST_SKIP() << "no display";
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        glColor3f(1, 1, 1);
    }
};

// Converts normalized device coordinates to a window pixel and reads its colour back.
RGB at(float nx, float ny) {
    int px, py;
    ndcToPixel(nx, ny, px, py);
    return readPixel(px, py);
}

// Checks the 12 cells of a glyph drawn with its origin at (ox, oy) in window
// units, one glyph unit being `unit` window units. c may have no glyph.
void expectGlyph(char c, float ox, float oy, float unit, const std::string& where) {
    // A glyph is a grid of 3 columns by 4 rows, with cells 0.07 glyph units apart. Cell i sits at
    // column i%3 and row i/3, and rows go down. For example, cell 7 is at (ox+0.07*unit,
    // oy-0.14*unit). When chartonum gives -1, every cell must be dark.
    int g = chartonum(c);
    for (int i = 0; i < 12; ++i) {
        bool lit = g >= 0 && pfont[g][i];
        float x = ox + (i % 3) * 0.07f * unit, y = oy - (i / 3) * 0.07f * unit;
        EXPECT_TRUE(near(at(x, y), lit ? WHITE : BLACK))
            << where << ": '" << c << "' cell " << i << " should be " << (lit ? "lit" : "dark");
    }
}

// Lower-case letters take glyphs 0–25, then punctuation takes 26–33, digits 34–43 and the
// apostrophe 44. Capitals, space and other bytes give -1.
TEST(FontTable, CharacterToGlyph) {
    const struct { char c; int glyph; } cases[] = {
        {'a', 0}, {'m', 12}, {'z', 25}, {'?', 26}, {',', 27}, {'.', 28}, {';', 29}, {'!', 30},
        {'*', 31}, {':', 32}, {'-', 33}, {'0', 34}, {'5', 39}, {'9', 43}, {'\'', 44},
        {'A', -1}, {'Z', -1}, {' ', -1}, {'#', -1}, {'\0', -1}, {'\xe9', -1},
    };
    for (const auto& c : cases) EXPECT_EQ(chartonum(c.c), c.glyph) << "'" << c.c << "'";
    // the new-line glyph is empty
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pfont[31][i], 0);
}

// Translating to (-0.5, 0.5) and scaling by 5 makes one glyph unit five window units, so
// neighbouring cells are 0.35 apart.
TEST_F(Font, LitCellsLandOnTheGridAndLeaveGaps) {
    for (char c : {'a', '8', '.', '4', '\''}) {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(-0.5f, 0.5f, 0);
        glScalef(5, 5, 1);
        print_straight_letter(chartonum(c));
        glLoadIdentity();
        expectGlyph(c, -0.5f, 0.5f, 5, "steady");
    }
    // a lit cell is 0.06 wide: 0.02 inside its edge is lit, the gap to the next cell dark
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslatef(-0.5f, 0.5f, 0);
    glScalef(5, 5, 1);
    print_straight_letter(chartonum('8'));
    glLoadIdentity();
    // A cell reaches 0.03 from its centre and the next one starts at 0.04. So 0.025 lies inside
    // cell 0 and 0.035 lies in the gap.
    EXPECT_TRUE(near(at(-0.5f + 5 * 0.025f, 0.5f), WHITE));
    EXPECT_TRUE(near(at(-0.5f + 5 * 0.035f, 0.5f), BLACK));
    EXPECT_TRUE(near(at(-0.5f, 0.5f - 5 * 0.035f), BLACK));
    EXPECT_TRUE(near(at(-0.5f - 5 * 0.025f, 0.5f + 5 * 0.025f), WHITE));
}

// printletter draws glyph 28 ('.') with jittered corners. Feedback mode hands back the vertices in
// window pixels instead of drawing them.
TEST_F(Font, TremblingLettersStayWithinTheJitter) {
    // '.' lights one cell, centred at (0.07, -0.21); its corners may move 0.0025 per axis
    const float corners[4][2] = {{-0.03f, 0.03f}, {0.03f, 0.03f}, {0.03f, -0.03f}, {-0.03f, -0.03f}};
    // These halves assume a 640×480 window.
    const float unit = 5, half = 320, halfY = 240;  // window pixels per window unit
    std::vector<float> offsets;
    for (int draw = 0; draw < 30; ++draw) {
        glLoadIdentity();
        glTranslatef(-0.5f, 0.5f, 0);
        glScalef(unit, unit, 1);
        auto prims = captureFeedback([](void*) { printletter(28); });
        glLoadIdentity();
        ASSERT_FALSE(prims.empty());
        for (const auto& p : prims) {
            for (size_t v = 0; v < p.xy.size(); v += 2) {
                // Pixels become device coordinates (p/half - 1). The translation of -0.5 in x and
                // +0.5 in y is then undone, followed by the scale of 5, giving glyph units.
                float gx = (p.xy[v] / half - 1 + 0.5f) / unit, gy = (p.xy[v + 1] / halfY - 1 - 0.5f) / unit;
                float best = 1e9f;
                for (const auto& c : corners) {
                    float dx = gx - (0.07f + c[0]), dy = gy - (-0.21f + c[1]);
                    // This is the Chebyshev distance to the nearest corner. Every vertex must lie
                    // within 0.0026 of one.
                    best = std::fmin(best, std::fmax(std::fabs(dx), std::fabs(dy)));
                    if (std::fabs(dx) <= 0.0026f && std::fabs(dy) <= 0.0026f) offsets.push_back(dx);
                }
                EXPECT_LE(best, 0.0026f);
            }
        }
    }
    // the corners do move
    float lo = 1, hi = -1;
    for (float o : offsets) lo = std::fmin(lo, o), hi = std::fmax(hi, o);
    // Over 30 draws, x offsets in ±0.0025 spread wider than 0.004, which shows the jitter really
    // happens.
    EXPECT_GT(hi - lo, 0.004f);
}

struct Placed {
    char c;
    // Positions are counted in character cells, not in window units.
    int column, line;
};

// print_straight_text under a 2.5 scale at (-0.9, 0.5): glyph unit 0.5 window units.
void expectStraightText(const std::vector<Placed>& places) {
    for (const Placed& p : places)
        expectGlyph(p.c, -0.9f + p.column * 0.28f * 0.5f, 0.5f - p.line * 0.42f * 0.5f, 0.5f,
                    "column " + std::to_string(p.column) + " line " + std::to_string(p.line));
}

void drawStraight(const std::string& s) {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(-0.9f, 0.5f, 0);
    glScalef(2.5f, 2.5f, 1);
    print_straight_text(s);
    glLoadIdentity();
}

// 'H', 'W' and the space draw nothing, yet each takes a column, so 'o' lands at column 4 and 'd'
// at column 10.
TEST_F(Font, StraightTextSkipsCapitalsAndSpacesButAdvances) {
    drawStraight("Hello World");
    const std::string s = "Hello World";
    std::vector<Placed> places;
    for (int i = 0; i < (int)s.size(); ++i) places.push_back({s[i], i, 0});
    places.push_back({' ', 11, 0});  // nothing after the end
    expectStraightText(places);
}

TEST_F(Font, StraightTextStarStartsANewLine) {
    drawStraight("ab*cd");
    // '*' draws nothing. It sends the next character to column 0 of the following line.
    expectStraightText({{'a', 0, 0}, {'b', 1, 0}, {' ', 2, 0}, {'c', 0, 1}, {'d', 1, 1}, {' ', 2, 1}});
}

TEST_F(Font, StraightTextStopsAtAZeroByte) {
    // The explicit length keeps the zero byte in the string. Nothing is drawn at or after it, so
    // columns 2 to 4 stay dark.
    drawStraight(std::string("ab\0cd", 5));
    expectStraightText({{'a', 0, 0}, {'b', 1, 0}, {' ', 2, 0}, {' ', 3, 0}, {' ', 4, 0}});
}

// print_text: scale 0.4, origin (-2.225, 2.2) in text units.
void expectPreludeText(const std::vector<Placed>& places, float ox = -2.225f, float oy = 2.2f) {
    for (const Placed& p : places)
        expectGlyph(p.c, 0.4f * (ox + p.column * 0.28f), 0.4f * (oy - p.line * 0.42f), 0.4f,
                    "column " + std::to_string(p.column) + " line " + std::to_string(p.line));
}

// Lays a text out by hand: `perLine` characters fit on the first line.
std::vector<Placed> layout(const std::string& s, int firstLine, int perFirst) {
    std::vector<Placed> out;
    int line = firstLine, col = 0, room = perFirst;
    for (char c : s) {
        if (col == room) {
            ++line;
            col = 0;
            room = 16;
        }
        out.push_back({c, col++, line});
    }
    return out;
}

TEST_F(Font, PreludeTextWrapsAtSixteenColumnsAndFifteenAfterAStar) {
    const std::string twenty = "abcdefghijklmnopqrst";
    const struct { std::string text; std::vector<Placed> expected; } cases[] = {
        {twenty, layout(twenty, 0, 16)},
        {"*" + twenty, layout(twenty, 1, 15)},
        {"ab*cd", {{'a', 0, 0}, {'b', 1, 0}, {'c', 0, 1}, {'d', 1, 1}}},
        {std::string("xy*") + "0123456789abcdefg", [] {
             auto v = layout("0123456789abcdefg", 1, 15);
             v.insert(v.begin(), {{'x', 0, 0}, {'y', 1, 0}});
             return v;
         }()},
    };
    for (const auto& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        // Red is set first, so a cell that reads back white shows that print_text set the colour
        // itself.
        glColor3f(1, 0, 0);  // print_text sets white itself
        print_text(c.text.c_str());
        SCOPED_TRACE(c.text);
        expectPreludeText(c.expected);
        // nothing beyond the wrap column
        expectPreludeText({{' ', c.expected.front().line == 0 ? 16 : 15, c.expected.front().line}});
    }
}

TEST_F(Font, PreludeTextOnAnEmptyOrZeroLengthText) {
    glClear(GL_COLOR_BUFFER_BIT);
    print_text("");
    print_text(nullptr);
    int lit = 0;
    // Sampling every seventh pixel of the 640×480 window is enough to catch any drawn glyph.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) lit += !near(readPixel(x, y), BLACK);
    EXPECT_EQ(lit, 0);
}

// print_text2 at (-0.9, 0.5): the cursor flickers at random; draw until it shows.
TEST_F(Font, CursorStandsWhereTheNextCharacterGoes) {
    const struct { std::string text; int column, line; int wrongColumn, wrongLine; } cases[] = {
        {"", 0, 0, 1, 0},
        {"abcdefghijklmno", 15, 0, 0, 1},
        {"abcdefghijklmnop", 0, 1, 16, 0},
        {"ab*", 0, 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto cursorAt = [](int column, int line) {
            // The cursor is drawn 0.1 text units below the top of its line, at a scale of 0.4.
            return at(-0.9f + 0.4f * column * 0.28f, 0.5f + 0.4f * (-line * 0.42f - 0.1f));
        };
        int shown = 0;
        // The cursor must be seen three times within 200 draws. The wrong cell is checked on every
        // draw, whether the cursor shows or not.
        for (int draw = 0; draw < 200 && shown < 3; ++draw) {
            glClear(GL_COLOR_BUFFER_BIT);
            glLoadIdentity();
            glTranslatef(-0.9f, 0.5f, 0);
            print_text2(c.text.c_str());
            glLoadIdentity();
            if (near(cursorAt(c.column, c.line), WHITE)) ++shown;
            EXPECT_TRUE(near(cursorAt(c.wrongColumn, c.wrongLine), BLACK));
        }
        EXPECT_EQ(shown, 3);
    }
}

TEST_F(Font, TextRoutinesLeaveTheMatrixUnchanged) {
    glLoadIdentity();
    // A translated and rotated matrix is used, so a routine that just reset to identity would also
    // fail the comparison.
    glTranslatef(0.1f, 0.2f, 0);
    glRotatef(30, 0, 0, 1);
    float before[16], after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    print_straight_letter(3);
    printletter(4);
    print_straight_text("ab*c d");
    print_text("some text*more");
    print_text2("cursor");
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(before[i], after[i]);
    glLoadIdentity();
}

}  // namespace
