#include "render/font.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <GL/gl.h>

// 45 glyphs of 3 x 4 cells: four rows from the top, three cells from the left.
const unsigned char pfont[45][12] = {
    {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1},  // a
    {1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1},  // b
    {1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1},  // c
    {0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1},  // d
    {1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1},  // e
    {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0},  // f
    {1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1},  // g
    {1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1},  // h
    {1, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1},  // i
    {0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1},  // j
    {1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 1},  // k
    {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1},  // l
    {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1},  // m
    {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1},  // n
    {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1},  // o
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0},  // p
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1},  // q
    {1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0},  // r
    {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1},  // s
    {1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0},  // t
    {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1},  // u
    {1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0},  // v
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1},  // w
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1},  // x
    {1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0},  // y
    {1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1},  // z
    {1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0},  // ?
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},  // ,
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},  // .
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0},  // ;
    {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},  // !
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // * (new line, never drawn)
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},  // :
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0},  // -
    {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1},  // 0
    {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},  // 1
    {1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1},  // 2
    {1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1},  // 3
    {0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1},  // 4
    {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0},  // 5
    {1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1},  // 6
    {1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1},  // 7
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 8
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1},  // 9
    {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // '
};

float c_text[4] = {1, 1, 1, 1};

namespace {

const float CELL = 0.07f;       // distance between cell centres
const float HALF = 0.03f;       // half the side of a lit cell
const float ADVANCE = 0.28f;    // from one character to the next
const float LINE = 0.42f;       // from one line to the next, downwards
const int TEXT_COLUMNS = 16;    // characters on a line of trembling text
const int TEXT_MAX = 176;       // 11 full lines

bool validGlyph(int g) { return g >= 0 && g < 45; }

// Offset of one coordinate of a trembling corner: -1, 0 or +1 steps of 0.0025.
float jitter() { return (float)(rand() % 3 - 1) * 0.0025f; }

// Where the next character of a trembling text goes. The counter decides the
// wrap: it restarts at 0 on a wrapped line but at 1 after a "*".
struct TextLayout {
    int column = 0;
    int line = 0;
    int counter = 0;
    void newLine() {
        column = 0;
        ++line;
    }
    // Moves on by one character of the text; false for a "*", which only
    // starts a new line. Otherwise the character goes at (column, line) as they
    // stand on return, and the caller calls next() after it.
    bool place(char c) {
        if (c == '*') {
            newLine();
            counter = 1;
            return false;
        }
        if (counter > TEXT_COLUMNS - 1) {
            newLine();
            counter = 0;
        }
        return true;
    }
    void next() {
        ++column;
        ++counter;
    }
};

// Draws a trembling text, character by character, at the layout's places.
void trembleText(const char* p, TextLayout& t) {
    for (; *p; ++p) {
        if (!t.place(*p)) continue;
        int g = chartonum(*p);
        if (g >= 0) {
            glPushMatrix();
            glTranslatef(t.column * ADVANCE, -t.line * LINE, 0);
            printletter(g);
            glPopMatrix();
        }
        t.next();
    }
}

}  // namespace

int chartonum(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= '0' && c <= '9') return 34 + (c - '0');
    switch (c) {
        case '?': return 26;
        case ',': return 27;
        case '.': return 28;
        case ';': return 29;
        case '!': return 30;
        case '*': return 31;
        case ':': return 32;
        case '-': return 33;
        case '\'': return 44;
        default: return -1;
    }
}

void print_straight_letter(int glyph) {
    if (!validGlyph(glyph)) return;
    glBegin(GL_QUADS);
    for (int i = 0; i < 12; ++i) {
        if (!pfont[glyph][i]) continue;
        float cx = (i % 3) * CELL, cy = -(i / 3) * CELL;
        glVertex2f(cx - HALF, cy + HALF);
        glVertex2f(cx + HALF, cy + HALF);
        glVertex2f(cx + HALF, cy - HALF);
        glVertex2f(cx - HALF, cy - HALF);
    }
    glEnd();
}

void printletter(int glyph) {
    if (!validGlyph(glyph)) return;
    static const float corner[4][2] = {{-HALF, HALF}, {HALF, HALF}, {HALF, -HALF}, {-HALF, -HALF}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 12; ++i) {
        if (!pfont[glyph][i]) continue;
        float cx = (i % 3) * CELL, cy = -(i / 3) * CELL;
        for (const auto& k : corner) {
            float dy = jitter();  // y takes the first value, x the second
            float dx = jitter();
            glVertex2f(cx + k[0] + dx, cy + k[1] + dy);
        }
    }
    glEnd();
}

void print_straight_text(const std::string& s) {
    glPushMatrix();
    glScalef(0.2f, 0.2f, 0.2f);
    int column = 0, line = 0;
    for (char ch : s) {
        if (ch == '\0') break;  // names padded with zero bytes end there
        if (ch == '*') {
            column = 0;
            ++line;
            continue;
        }
        int g = chartonum(ch);
        if (g >= 0) {
            glPushMatrix();
            glTranslatef(column * ADVANCE, -line * LINE, 0);
            print_straight_letter(g);
            glPopMatrix();
        }
        ++column;
    }
    glPopMatrix();
}

void print_text(const char* p) {
    glPushMatrix();
    glColor4fv(c_text);
    glScalef(0.4f, 0.4f, 1);
    glTranslatef(-2.225f, 2.2f, 0);
    TextLayout t;
    if (p) trembleText(p, t);
    glPopMatrix();
}

std::vector<std::string> textLines(const char* p) {
    std::vector<std::string> lines;
    TextLayout t;
    for (; p && *p; ++p) {
        if (!t.place(*p)) continue;
        if ((int)lines.size() <= t.line) lines.resize(t.line + 1);
        std::string& line = lines[t.line];
        line.resize(t.column, ' ');
        line += chartonum(*p) >= 0 ? *p : ' ';
        t.next();
    }
    return lines;
}

void print_text2(const char* p) {
    glPushMatrix();
    glColor4fv(c_text);
    glScalef(0.4f, 0.4f, 1);
    TextLayout t;
    if (p) trembleText(p, t);
    // The cursor stands where the next character would go.
    if ((p ? strlen(p) : 0) < (size_t)TEXT_MAX && t.counter > TEXT_COLUMNS - 1) t.newLine();
    if (rand() % 5 == 0) {
        float x = t.column * ADVANCE, y = -t.line * LINE;
        glBegin(GL_QUADS);
        glVertex2f(x - 0.02f, y + 0.06f);
        glVertex2f(x + 0.02f, y + 0.06f);
        glVertex2f(x + 0.02f, y - 0.27f);
        glVertex2f(x - 0.02f, y - 0.27f);
        glEnd();
    }
    glPopMatrix();
}
