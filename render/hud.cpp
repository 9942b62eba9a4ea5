#include "render/hud.h"

#include <algorithm>

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/hudfont.h"
#include "render/hudtext.h"
#include "render/view.h"
#include "shell/playstate.h"

namespace {

int exploreNeeded = 0;
float startScale = 1;
// The wrong-state line and the frames it has left.
std::string wrongState;
int wrongStateFrames = 0;
// About three seconds of frames.
constexpr int WRONG_STATE_FRAMES = 90;

// The text's distance from the window's edges, and its line pitch, in cells.
constexpr int MARGIN_CELLS = 3;
constexpr int LINE_CELLS = 7;

// Characters on one line of the display: the box stays in the left half of
// the window, clear of the middle column where the way ahead is.
size_t lineChars() {
    const int cell = hudCellPixels(SCREEN_HEIGHT);
    const int chars = (SCREEN_WIDTH / 2 - 2 * MARGIN_CELLS * cell - cell) / (4 * cell);
    return chars < 16 ? 16 : (size_t)chars;
}

// Breaks a line at its spaces into pieces of at most lineChars() characters.
void wrapInto(const std::string& s, std::vector<std::string>& out) {
    const size_t LINE_CHARS = lineChars();
    std::string line, word;
    auto put = [&] {
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > LINE_CHARS) {
            out.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : s) {
        if (c == ' ') put();
        else word += c;
    }
    put();
    if (!line.empty()) out.push_back(line);
}

}  // namespace

void hudLevelStarted() {
    exploreNeeded = level.params.exploreCount;
    startScale = level.player.scale;
    wrongState.clear();
    wrongStateFrames = 0;
}

bool hudShown() { return HUD && gamestate == GS_PLAY && !editmode; }

void hudGoalRoomEntered() {
    wrongState = hudWrongStateText(level.params, level.player, startScale);
    wrongStateFrames = wrongState.empty() ? 0 : WRONG_STATE_FRAMES;
}

std::vector<std::string> hudLines() {
    std::vector<std::string> lines;
    for (const std::string& s :
         {hudGoalText(level, exploreNeeded), hudGoalSizeText(level.params, startScale),
          hudPlayerText(level.params, level.player, startScale),
          hudFlowerText(level, level.player),
          wrongStateFrames > 0 ? wrongState : std::string()})
        if (!s.empty()) wrapInto(s, lines);
    return lines;
}

void drawHud() {
    if (!hudShown()) return;
    const std::vector<std::string> lines = hudLines();
    if (wrongStateFrames > 0) --wrongStateFrames;
    if (lines.empty()) return;
    size_t longest = 0;
    for (const std::string& s : lines) longest = std::max(longest, s.size());

    const int cell = hudCellPixels(SCREEN_HEIGHT);
    const int margin = MARGIN_CELLS * cell;
    glPushMatrix();
    hudPixelSpace(SCREEN_WIDTH, SCREEN_HEIGHT);
    // A dark backing keeps the white text readable on every palette.
    const int right = margin + (int)longest * 4 * cell - cell + margin;
    const int bottom = margin + ((int)lines.size() - 1) * LINE_CELLS * cell + 5 * cell + margin;
    glColor4f(0, 0, 0, 0.6f);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f((float)right, 0);
    glVertex2f((float)right, (float)bottom);
    glVertex2f(0, (float)bottom);
    glEnd();

    glColor4f(1, 1, 1, 1);
    for (size_t i = 0; i < lines.size(); ++i)
        drawHudText(margin, margin + (int)i * LINE_CELLS * cell, cell, lines[i]);
    glPopMatrix();
}

void drawHudPaused() {
    const int cell = hudCellPixels(SCREEN_HEIGHT);
    const std::string word = "paused";
    const int width = (int)word.size() * 4 * cell - cell;
    const int x = (SCREEN_WIDTH - width) / 2, y = SCREEN_HEIGHT - 12 * cell;
    glPushMatrix();
    hudPixelSpace(SCREEN_WIDTH, SCREEN_HEIGHT);
    glColor4f(0, 0, 0, 0.6f);
    glBegin(GL_QUADS);
    glVertex2f((float)(x - 2 * cell), (float)(y - 2 * cell));
    glVertex2f((float)(x + width + 2 * cell), (float)(y - 2 * cell));
    glVertex2f((float)(x + width + 2 * cell), (float)(y + 7 * cell));
    glVertex2f((float)(x - 2 * cell), (float)(y + 7 * cell));
    glEnd();
    glColor4f(1, 1, 1, 1);
    drawHudText(x, y, cell, word);
    glPopMatrix();
}
