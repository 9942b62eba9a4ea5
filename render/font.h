// The stroke font: 3x4 cell glyphs drawn as small squares.
#pragma once

#include <string>
#include <vector>

extern const unsigned char pfont[45][12];
extern float c_text[4];

int chartonum(char c);
void print_straight_letter(int glyph);
void printletter(int glyph);
void print_straight_text(const std::string& s);
void print_text(const char* p);
// The lines of a prelude as print_text lays them out: 16 characters to a line,
// "*" starting a new one; a character without a glyph is a space.
std::vector<std::string> textLines(const char* p);
void print_text2(const char* p);
