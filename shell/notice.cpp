#include "shell/notice.h"

#include <cstdio>

namespace {
std::string line;
int framesLeft = 0;
// About four seconds of 33 ms frames.
constexpr int noticeFrames = 120;
}  // namespace

void postNotice(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    line = text;
    framesLeft = noticeFrames;
}

const std::string& currentNotice() { return line; }

void noticeFrameDrawn() {
    if (framesLeft > 0 && --framesLeft == 0) line.clear();
}

void clearNotice() {
    line.clear();
    framesLeft = 0;
}
