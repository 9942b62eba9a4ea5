// The stroke font: 3x4 cell glyphs drawn as small squares.
#pragma once

#include <string>

extern const unsigned char pfont[45][12];
extern float c_text[4];

int chartonum(char c);
void print_straight_letter(int glyph);
void printletter(int glyph);
void print_straight_text(const std::string& s);
void print_text(const char* p);
void print_text2(const char* p);
