/*
 * Keeps a per-folder cache of which level files are text-only pages and draws three small outline
 * marks with immediate-mode GL lines and triangles. isStoryPage fills the cache lazily, one level
 * file at a time, and forgetStoryPages empties it. The cache key is the full folder path, so a
 * shipped and a custom chapter with the same name are kept apart.
 */
#include "progress/listmarks.h"

#include <map>
#include <vector>

#include <GL/gl.h>

#include "level/objective.h"
#include "level/readwrite.h"
#include "shell/stringify.h"

namespace {
// chapter folder -> one flag per level read so far (-1 not read yet)
std::map<std::string, std::vector<int>> pages;
}  // namespace

bool isStoryPage(bool custom, const std::string& chapter, int n) {
    if (n < 0) return false;
    const std::string dir = std::string(custom ? "custom/" : "chapters/") + chapter;
    std::vector<int>& flags = pages[dir];
    // Growing with -1 leaves only the new slots unread. Asking for level 5 of an empty entry makes
    // six slots, all -1, and only slot 5 is read.
    if ((int)flags.size() <= n) flags.resize(n + 1, -1);
    if (flags[n] < 0) {
        LevelState l;
        try {
            readlevel((dir + "/" + stringify(n) + ".dat").c_str(), l);
            flags[n] = isTextOnlyArea(l.params) ? 1 : 0;
        } catch (const LevelFileError&) {
            // A file that cannot be read is cached as 0, so it is not tried again until
            // forgetStoryPages.
            flags[n] = 0;
        }
    }
    return flags[n] == 1;
}

void forgetStoryPages() { pages.clear(); }

void drawDoneMark(float x, float y) {
    glLineWidth(2);
    glBegin(GL_LINE_STRIP);
    glVertex2f(x - 0.025f, y);
    glVertex2f(x - 0.008f, y - 0.025f);
    glVertex2f(x + 0.03f, y + 0.03f);
    glEnd();
    glLineWidth(1);
}

void drawStoryMark(float x, float y) {
    // a page with three lines of writing
    glBegin(GL_LINE_LOOP);
    glVertex2f(x - 0.02f, y + 0.035f);
    glVertex2f(x + 0.02f, y + 0.035f);
    glVertex2f(x + 0.02f, y - 0.035f);
    glVertex2f(x - 0.02f, y - 0.035f);
    glEnd();
    glBegin(GL_LINES);
    for (int i = 0; i < 3; ++i) {
        const float ly = y + 0.018f - 0.018f * i;
        glVertex2f(x - 0.012f, ly);
        glVertex2f(x + 0.012f, ly);
    }
    glEnd();
}

void drawScrollArrow(float x, float y, bool up) {
    const float d = up ? 1.0f : -1.0f;
    glBegin(GL_TRIANGLES);
    glVertex2f(x - 0.035f, y - 0.015f * d);
    glVertex2f(x + 0.035f, y - 0.015f * d);
    glVertex2f(x, y + 0.02f * d);
    glEnd();
}
