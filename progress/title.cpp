/*
 * Runs the title screen: a main menu, then a chapter column and a level column for either the
 * shipped or the custom chapters. titleKeyUp sends each key release to a handler chosen by tso;
 * the handler moves curtitleselection1, 2 or 3 and may change tso. Each frame, draw_title first
 * calls updateScrollWindows, which keeps the visible row ranges around the selections, and then
 * draws. Shipped chapters follow savedata: locked rows are skipped while moving and drawn darker.
 * Custom chapters are open throughout. Starting a level goes through startListedLevel, and the
 * list stays on screen when that returns false.
 */
#include "progress/title.h"

#include <algorithm>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "progress/filesys.h"
#include "progress/listmarks.h"
#include "progress/savegame.h"
#include "render/noticeline.h"
#include "progress/screens.h"
#include "render/font.h"
#include "render/screen2d.h"
#include "render/view.h"
#include "shell/audio.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "shell/stringify.h"

// Each pair is a half-open range [begin, end) of list indices shown in a column: chapters in range
// 2, levels in range 3.
int currange2_begin = 0, currange2_end = 10;
int currange3_begin = 0, currange3_end = 10;

static bool noLevelStarter(const std::string&, bool, int, int) { return false; }
// Until it is reassigned, every start attempt returns false, so selecting a level only runs the
// fade and leaves the list showing.
bool (*startListedLevel)(const std::string&, bool, int, int) = noLevelStarter;

namespace {

const int WINDOW_ROWS = 10;

// The list a sub-state shows: shipped chapters for 1 and 2, custom otherwise.
const std::vector<EpisodeDat>& listFor(int sub) {
    return (sub == 1 || sub == 2) ? episodeList : customEpisodeList;
}

// Level count of chapter c of the list, 0 when there is no such chapter.
int levelsOf(const std::vector<EpisodeDat>& list, int c) {
    return (c >= 0 && c < (int)list.size()) ? list[c].levelCount : 0;
}

// The save data has room for SAVE_CHAPTERS chapters of SAVE_LEVELS levels; anything past that is
// locked rather than read out of bounds.
bool canPlay(int c, int l) {
    // Anything outside the save table is locked; for example, an eighth shipped chapter (index 7)
    // can never be entered.
    return c >= 0 && c < SAVE_CHAPTERS && l >= 0 && l < SAVE_LEVELS && savedata.canplay[c][l];
}

bool completed(int c, int l) {
    return c >= 0 && c < SAVE_CHAPTERS && l >= 0 && l < SAVE_LEVELS && savedata.completed[c][l];
}

bool isNext(SDLKey k) { return k == SDLK_DOWN || k == SDLK_RIGHTBRACKET; }
bool isPrevious(SDLKey k) { return k == SDLK_UP || k == SDLK_LEFTBRACKET; }
bool isBack(SDLKey k) { return k == SDLK_ESCAPE || k == SDLK_LEFT; }
bool isSelect(SDLKey k) { return k == SDLK_SPACE || k == SDLK_RETURN || k == SDLK_RIGHT; }

void mainMenuKey(SDLKey k) {
    bool noCustom = customEpisodeList.empty();
    int& item = curtitleselection1;
    if (isNext(k)) {
        // With no custom chapters, item 1 is skipped: next from 0 goes to 2, and previous from 2
        // goes to 0. Otherwise the cursor wraps over four items, so previous from 0 gives (0+3)%4
        // = 3.
        item = (noCustom && item == 0) ? 2 : (item + 1) % 4;
    } else if (isPrevious(k)) {
        item = (noCustom && item == 2) ? 0 : (item + 3) % 4;
    } else if (k == SDLK_ESCAPE) {
        playsound(0);
        gamestate = GS_QUIT;
        titleLeave = true;
    } else if (isSelect(k)) {
        // While titletick is below 1 the menu is still fading in and no items are drawn.
        if (titletick < 1) {
            titletick = 1;  // the first press only shows the menu at once
            return;
        }
        // Return and Right on "quit" do nothing.
        if (item == 3 && k != SDLK_SPACE) return;  // only Space quits
        playsound(0);
        switch (item) {
        case 0:
            curtitleselection2 = 0;
            tso = TS_CHAPTERS;
            resetlistbounds = true;
            break;
        case 1:
            curtitleselection2 = 0;
            tso = TS_CUSTOMCHAPTERS;
            resetlistbounds = true;
            break;
        case 2:
            // With no custom chapter to pick, the editor entry goes straight to naming a new
            // chapter.
            if (noCustom) {
                tso = TS_EDITFIRSTNAME;
                enteringname.clear();
            } else {
                curtitleselection2 = 0;
                tso = TS_EDITCHAPTERS;
                resetlistbounds = true;
            }
            break;
        case 3:
            gamestate = GS_QUIT;
            titleLeave = true;
            break;
        }
    }
}

// Starts level curtitleselection3 of chapter curtitleselection2 of the list.
void startLevel(bool custom) {
    const std::vector<EpisodeDat>& list = custom ? customEpisodeList : episodeList;
    int c = curtitleselection2;
    // A chapter that is out of range or has no levels returns before the fade.
    if (c < 0 || c >= (int)list.size() || list[c].levelCount <= 0) return;
    fadetoblack(true);
    // A level file that cannot be used (the loader said why) keeps the list
    // on screen, with the title music back at full volume.
    if (!startListedLevel(list[c].name, custom, curtitleselection3, list[c].levelCount)) return;
    titleLeave = true;
}

void chapterListKey(SDLKey k, bool custom) {
    const std::vector<EpisodeDat>& list = custom ? customEpisodeList : episodeList;
    int N = (int)list.size();
    int& c = curtitleselection2;
    if (isNext(k)) {
        if (N == 0) return;
        int next = (c + 1) % N;
        // A locked next chapter sends the cursor back to 0, which calccanplays always leaves
        // playable.
        c = (custom || canPlay(next, 0)) ? next : 0;
    } else if (isPrevious(k)) {
        if (N == 0) return;
        int prev = (N + c - 1) % N;
        if (custom || canPlay(prev, 0)) {
            c = prev;
        } else {
            // Searches down from the last chapter the save table covers for the highest unlocked
            // one. For example, with N = 7, only chapters 0 to 2 open, and c = 0: prev = 6 is
            // locked, so j goes from 6 down to 2.
            int j = std::min(N, SAVE_CHAPTERS) - 1;
            while (j > 0 && !canPlay(j, 0)) --j;
            c = j;
        }
    } else if (isBack(k)) {
        playsound(0);
        tso = TS_MENU;
        resetlistbounds = true;
    } else if (isSelect(k)) {
        playsound(0);
        // A chapter without level files has nothing to step through.
        if (levelsOf(list, c) <= 0) return;
        if (!custom && !canPlay(c, 0)) return;
        tso = custom ? 4 : 2;
        curtitleselection3 = 0;
    }
}

void levelListKey(SDLKey k, bool custom) {
    const std::vector<EpisodeDat>& list = custom ? customEpisodeList : episodeList;
    int c = curtitleselection2;
    int n = levelsOf(list, c);
    int& l = curtitleselection3;
    if (isNext(k)) {
        if (n <= 0) return;
        int next = (l + 1) % n;
        l = (custom || canPlay(c, next)) ? next : 0;
    } else if (isPrevious(k)) {
        if (n <= 0) return;
        int prev = (n + l - 1) % n;
        if (custom || canPlay(c, prev)) {
            l = prev;
        } else {
            // The search starts at the chapter's last level as counted by episodes_in_chapter, not
            // at the file count n.
            int j = (c >= 0 && c < SAVE_CHAPTERS) ? episodes_in_chapter[c] - 1 : 0;
            while (j > 0 && !canPlay(c, j)) --j;
            l = j;
        }
    } else if (isBack(k)) {
        playsound(0);
        tso = custom ? 3 : 1;
    } else if (k == SDLK_SPACE || k == SDLK_RETURN) {
        if (!custom && !canPlay(c, l)) return;
        startLevel(custom);
    }
}

}  // namespace

void updateScrollWindows() {
    // Set when a list is entered or left: both selections go back to 0 and both windows are sized
    // for the list that tso now names.
    if (resetlistbounds) {
        curtitleselection2 = 0;
        curtitleselection3 = 0;
        const std::vector<EpisodeDat>& list = listFor(tso);
        currange2_begin = 0;
        currange2_end = std::min((int)list.size(), WINDOW_ROWS);
        currange3_begin = 0;
        currange3_end = std::min(levelsOf(list, 0), WINDOW_ROWS);
        resetlistbounds = false;
    }
    // Only the four list states have windows to follow.
    if (tso < TS_CHAPTERS || tso > TS_CUSTOMLEVELS) return;
    const std::vector<EpisodeDat>& list = listFor(tso);
    int N = (int)list.size();
    int c = curtitleselection2;
    if (c < currange2_begin) {
        currange2_begin = c;
        currange2_end = std::min(c + WINDOW_ROWS, N);
    } else if (c >= currange2_end) {
        currange2_begin = std::max(c - (WINDOW_ROWS - 1), 0);
        currange2_end = std::min(currange2_begin + WINDOW_ROWS, N);
    }

    int n = levelsOf(list, c);
    // Detects a chapter change. The window either runs past the new chapter's end, or it was cut
    // short while the new chapter has more levels. For example, going from 9 levels (window 0–9)
    // to 17 levels: 9 < 10 and 9 < 17, so the window becomes 0–10.
    if (n < currange3_end ||
        (currange3_end - currange3_begin < WINDOW_ROWS && currange3_end < n)) {
        // The window was made for another chapter.
        curtitleselection3 = 0;
        currange3_begin = 0;
        currange3_end = std::min(n, WINDOW_ROWS);
    }
    int l = curtitleselection3;
    // The same sliding as the chapter window, bounded by this chapter's level count.
    if (l < currange3_begin) {
        currange3_begin = l;
        currange3_end = std::min(l + WINDOW_ROWS, n);
    } else if (l >= currange3_end) {
        currange3_begin = std::max(l - (WINDOW_ROWS - 1), 0);
        currange3_end = std::min(currange3_begin + WINDOW_ROWS, n);
    }
}

namespace {

void grey(float g) { glColor4f(g, g, g, 1); }

void drawMainMenu() {
    grey(1);
    glBegin(GL_LINES);
    glVertex2f(0.3f, 1);
    glVertex2f(0.3f, -2 * titletick);
    glEnd();

    glColor4f(1, 1, 1, titletick);
    drawTextAt(-0.85f, 0.05f, "lumenfold", 1.5f);

    if (titletick < 1) return;
    static const char* const items[4] = {"play", "custom", "editor", "quit"};
    const float x = 0.4f;
    auto itemY = [](int i) { return -0.30f - 0.15f * i; };
    grey(0.5f);
    float y = itemY(curtitleselection1);
    drawQuad(x - 0.05f, y + 0.02f, x + 0.5f, y - 0.08f);
    for (int i = 0; i < 4; ++i) {
        grey((i == 1 && customEpisodeList.empty()) ? 0.5f : 1);
        drawTextAt(x, itemY(i), items[i]);
    }
}

// Row 0 sits at 0.55, and each later row is 0.15 lower.
float rowY(int r) { return 0.7f - 0.15f * (r + 1); }

// Row r of a column at x0: its box, then its text.
void drawRow(float x0, int r, const std::string& s, float boxGrey, float textGrey) {
    float x = x0 + 0.05f, y = rowY(r);
    grey(boxGrey);
    drawQuad(x - 0.05f, y + 0.025f, x + 0.7f, y - 0.065f);
    grey(textGrey);
    drawTextAt(x, y, s);
}

// With the head-up display: the marks at the right end of level row r.
void levelRowMarks(float x0, int r, bool done, bool story, float textGrey) {
    const float x = x0 + 0.05f, y = rowY(r) - 0.02f;
    grey(textGrey);
    // Clear of the last digit of "episode 16".
    if (story) drawStoryMark(x + 0.595f, y);
    if (done) {
        glColor4f(0.3f, 1, 0.3f, 1);
        drawDoneMark(x + 0.655f, y);
    }
}

// With the head-up display: arrows above and below a column whose list goes
// on beyond the rows shown (rows shown: first to end, of n).
void scrollArrows(float x0, int first, int end, int n) {
    grey(0.8f);
    const float x = x0 + 0.05f + 0.325f;
    if (first > 0) drawScrollArrow(x, rowY(0) + 0.075f, true);
    // The down arrow goes just under the last row shown, which is row end - first of the column.
    if (end < n) drawScrollArrow(x, rowY(end - first) + 0.02f, false);
}

void drawHeader(float x0, const char* s, bool active) {
    if (active)
        glColor4f(1, 1, 1, titletick);
    else
        grey(0.5f);
    drawTextAt(x0, 0.7f, s);
}

void drawLists() {
    // This relies on both custom states being numbered above every shipped state.
    const bool custom = tso >= TS_CUSTOMCHAPTERS;
    const bool chaptersActive = tso == TS_CHAPTERS || tso == TS_CUSTOMCHAPTERS;
    const std::vector<EpisodeDat>& list = listFor(tso);
    const int c = curtitleselection2;

    // Chapter column.
    const float cx = -0.92f;
    drawHeader(cx, "select chapter", chaptersActive);
    for (int k = currange2_begin; k < currange2_end && k < (int)list.size(); ++k) {
        float b = 0.1f, t = 0.5f;
        if (k == c) {
            b = 0.3f;
            t = 1;
        } else if (!custom && !canPlay(k, 0)) {
            b = 0;
        }
        drawRow(cx, k - currange2_begin, list[k].name.substr(0, 13), b, t);
    }
    if (HUD) scrollArrows(cx, currange2_begin, std::min(currange2_end, (int)list.size()), (int)list.size());

    // Level column.
    const float lx = 0.09f;
    grey(1);
    glBegin(GL_LINES);
    glVertex2f(-0.01f, 1);
    glVertex2f(-0.01f, -2);
    glEnd();
    drawHeader(lx, "select episode", !chaptersActive);
    int n = levelsOf(list, c);
    // While the chapter column is active, the level column previews the highlighted chapter from
    // level 0 and ignores the level window.
    int first = chaptersActive ? 0 : currange3_begin;
    int last = chaptersActive ? std::min(n, WINDOW_ROWS) : std::min(currange3_end, n);
    for (int l = first; l < last; ++l) {
        float b = 0.1f, t = 0.5f;
        if (!chaptersActive && l == curtitleselection3) {
            b = 0.3f;
            t = 1;
        } else if (!custom) {
            // For shipped chapters, a finished level keeps grey text, an open one is white, and a
            // locked one gets a black box.
            if (completed(c, l))
                t = 0.5f;
            else if (canPlay(c, l))
                t = 1;
            else
                b = 0;
        }
        drawRow(lx, l - first, "episode " + stringify(l), b, t);
        // The first draw of a row reads its level file through isStoryPage; later frames use the
        // cache.
        if (HUD && c >= 0 && c < (int)list.size())
            levelRowMarks(lx, l - first, !custom && completed(c, l), isStoryPage(custom, list[c].name, l), t);
    }
    if (HUD) scrollArrows(lx, first, last, n);
}

}  // namespace

void draw_title() {
    updateScrollWindows();
    // titletick rises 0.01 per frame, so the title, the line and the menu take about 100 frames to
    // appear.
    if (titletick < 1) titletick += 0.01f;
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    if (tso == TS_MENU)
        drawMainMenu();
    else if (tso >= TS_CHAPTERS && tso <= TS_CUSTOMLEVELS)
        drawLists();
    drawNotice();
    SDL_GL_SwapBuffers();
}

void titleKeyUp() {
    // Only key releases act; presses are ignored.
    if (event.type != SDL_KEYUP) return;
    SDLKey k = event.key.keysym.sym;
    // Moving the cursor always clicks, even when it cannot move.
    if (isNext(k) || isPrevious(k)) playsound(0);
    switch (tso) {
    case TS_MENU:
        mainMenuKey(k);
        break;
    case TS_CHAPTERS:
        chapterListKey(k, false);
        break;
    case TS_LEVELS:
        levelListKey(k, false);
        break;
    case TS_CUSTOMCHAPTERS:
        chapterListKey(k, true);
        break;
    case TS_CUSTOMLEVELS:
        levelListKey(k, true);
        break;
    default:
        break;
    }
}
