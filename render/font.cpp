#include "render/font.h"

const unsigned char pfont[45][12] = {};
float c_text[4] = {1, 1, 1, 1};

// TODO(render)
int chartonum(char) { return -1; }
void print_straight_letter(int) {}
void printletter(int) {}
void print_straight_text(const std::string&) {}
void print_text(const char*) {}
void print_text2(const char*) {}
