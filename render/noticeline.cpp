/*
 * Draws the current notice as up to four lowercase lines in a dark band at the foot of the view.
 * It then tells the notice module that a frame showed it.
 */
#include "render/noticeline.h"

#include <cctype>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "render/screen2d.h"
#include "shell/notice.h"

namespace {
const float textScale = 0.6f;
const float charWidth = 0.056f * textScale;  // the font's advance at its scale
const float lineHeight = 0.09f;
const size_t columns = 56;

// Breaks at spaces into lines of at most columns characters, in the font's case.
std::vector<std::string> wrap(const std::string& text) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        // A word longer than a line is cut into full-length pieces. A 120-character word gives two
        // lines of 56, and its last 8 characters go on to join the line being built.
        while (word.size() > columns) {
            if (!line.empty()) lines.push_back(line), line.clear();
            lines.push_back(word.substr(0, columns));
            word.erase(0, columns);
        }
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > columns) lines.push_back(line), line.clear();
        if (!line.empty()) line += ' ';
        line += word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') flushWord();
        else word += (char)std::tolower((unsigned char)c);
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}
}  // namespace

void drawNotice() {
    const std::string& text = currentNotice();
    if (text.empty()) return;
    std::vector<std::string> lines = wrap(text);
    // Any lines past the fourth are dropped.
    if (lines.size() > 4) lines.resize(4);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The band grows upward from -1 by one line height per line. With two lines, top = -1 + 0.18 +
    // 0.04 = -0.78.
    const float top = -1 + lineHeight * lines.size() + 0.04f;
    glColor4f(0, 0, 0, 0.8f);
    drawQuad(-1, top, 1, -1);
    glColor4f(1, 0.9f, 0.5f, 1);
    float y = top - 0.03f;
    for (const std::string& l : lines) {
        drawTextAt(-1 + charWidth, y, l, textScale);
        y -= lineHeight;
    }
    glPopMatrix();
    // This is called only on frames that actually drew a notice, because empty text returns
    // earlier.
    noticeFrameDrawn();
}
