#include "render/hud.h"

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/font.h"
#include "render/hudtext.h"
#include "render/view.h"
#include "shell/playstate.h"

namespace {

int exploreNeeded = 0;

// Text at 0.6 of print_straight_text's own size: a character advances 0.0336
// and a line 0.0504 of the window's half-width and half-height.
constexpr float TEXT_SCALE = 0.6f;
constexpr float CHAR_ADVANCE = 0.28f * 0.2f * TEXT_SCALE;
constexpr float LINE_ADVANCE = 0.42f * 0.2f * TEXT_SCALE;
// The first glyph's top-left cell, and the glyphs' reach below their origin.
constexpr float LEFT = -0.96f, TOP = 0.94f;
constexpr float GLYPH_BELOW = 0.24f * 0.2f * TEXT_SCALE;
constexpr float MARGIN = 0.02f;

}  // namespace

void hudLevelStarted() { exploreNeeded = level.params.exploreCount; }

bool hudShown() { return HUD && gamestate == GS_PLAY && !editmode; }

std::vector<std::string> hudLines() {
    std::vector<std::string> lines;
    const std::string goal = hudGoalText(level.params, exploreNeeded);
    if (!goal.empty()) lines.push_back(goal);
    const std::string you = hudPlayerText(level.params, level.player);
    if (!you.empty()) lines.push_back(you);
    return lines;
}

void drawHud() {
    if (!hudShown()) return;
    const std::vector<std::string> lines = hudLines();
    if (lines.empty()) return;
    size_t longest = 0;
    for (const std::string& s : lines) longest = std::max(longest, s.size());

    glPushMatrix();
    glLoadIdentity();
    // A dark backing keeps the white text readable on every palette.
    const float right = LEFT + longest * CHAR_ADVANCE + MARGIN;
    const float bottom = TOP - (lines.size() - 1) * LINE_ADVANCE - GLYPH_BELOW - MARGIN;
    glColor4f(0, 0, 0, 0.6f);
    glBegin(GL_QUADS);
    glVertex2f(-1, 1);
    glVertex2f(right, 1);
    glVertex2f(right, bottom);
    glVertex2f(-1, bottom);
    glEnd();

    glColor4f(1, 1, 1, 1);
    glTranslatef(LEFT, TOP, 0);
    glScalef(TEXT_SCALE, TEXT_SCALE, 1);
    for (const std::string& s : lines) {
        print_straight_text(s);
        glTranslatef(0, -0.42f * 0.2f, 0);
    }
    glPopMatrix();
}
