/*
 * Keeps a passing line, set by postNotice and emptied after noticeFrames calls of
 * noticeFrameDrawn, and a standing line shown whenever no passing one is; both go to standard
 * error too.
 */
#include "shell/notice.h"

#include <cstdio>

namespace {
std::string line;
std::string standing;
int framesLeft = 0;
// About four seconds of 33 ms frames.
constexpr int noticeFrames = 120;
}  // namespace

void postNotice(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    line = text;
    framesLeft = noticeFrames;
}

void setStandingNotice(const std::string& text) {
    // Printed only when it changes, so setting the same standing line each frame prints it once.
    if (text != standing) std::fprintf(stderr, "%s\n", text.c_str());
    standing = text;
}

const std::string& currentNotice() { return line.empty() ? standing : line; }

void noticeFrameDrawn() {
    if (framesLeft > 0 && --framesLeft == 0) line.clear();
}

void clearNotice() {
    line.clear();
    standing.clear();
    framesLeft = 0;
}
