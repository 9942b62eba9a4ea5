// The editor's chapter screens inside the title state: the custom chapter list
// (sub-state 5), naming a new chapter (6, and 9 when there is none yet) and a
// chapter's level list with the insertion points between levels (7).
#include "editor/chapterscreens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <boost/filesystem.hpp>

#include "editor/chaptername.h"
#include "editor/editor.h"
#include "editor/editorfiles.h"
#include "gameplay/lifecycle.h"
#include "render/levelprep.h"
#include "level/readwrite.h"
#include "progress/filesys.h"
#include "progress/screens.h"
#include "progress/title.h"
#include "render/font.h"
#include "render/noticeline.h"
#include "shell/notice.h"
#include "render/screen2d.h"
#include "shell/audio.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"

namespace {

// Column geometry: each column hangs off its origin.
const float rightOrigin = -0.31f;
// The chapter list hangs off leftOrigin; the name entry and level lists hang off rightOrigin. A
// column's title sits at origin + 0.4 and its rows at origin + 0.45.
const float leftOrigin = -1.32f;
const float titleY = 0.7f;
const float firstRowY = 0.55f;
// Rows go downward: rowY(i) = 0.55 - 0.15 i, so row 2 sits at 0.25.
const float rowStep = -0.15f;

// "Save as" onto a level waits for a second select on the same row.
int replaceArmedAt = -1;
std::string replaceArmedChapter;
// Arming is keyed by both cursor position and chapter name, so clearing both keeps an armed row
// from carrying over to another chapter.
void disarmReplace() {
    replaceArmedAt = -1;
    replaceArmedChapter.clear();
}

// A list row: its box, then its text.
void boxedRow(float x, float y, const std::string& s, bool highlighted) {
    // The box runs from 0.05 left of the text to 0.7 right of it; a highlighted row gets a lighter
    // box and white text.
    float box = highlighted ? 0.3f : 0.1f;
    glColor4f(box, box, box, 1);
    drawQuad(x - 0.05f, y + 0.025f, x + 0.7f, y - 0.065f);
    if (highlighted) glColor4f(1, 1, 1, 1);
    else glColor4f(0.5f, 0.5f, 0.5f, 1);
    drawTextAt(x, y, s);
}

// The separator runs from y = 1 down to -2, past the bottom of the screen. An active column's
// title fades in with titletick as its alpha.
void columnFrame(float origin, const std::string& title, bool active) {
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINES);
    glVertex2f(origin + 0.3f, 1);
    glVertex2f(origin + 0.3f, -2);
    glEnd();
    if (active) glColor4f(1, 1, 1, titletick);
    else glColor4f(0.5f, 0.5f, 0.5f, 1);
    drawTextAt(origin + 0.4f, titleY, title);
}

float rowX(float origin) { return origin + 0.45f; }
float rowY(int i) { return firstRowY + rowStep * i; }

int chapterCount() { return (int)customEpisodeList.size(); }

// Out-of-range indices, including -1 for the "--new--" row, count as 0 levels, so callers can pass
// curtitleselection2 unchecked.
int levelCountOf(int chapter) {
    if (chapter < 0 || chapter >= chapterCount()) return 0;
    return customEpisodeList[chapter].levelCount;
}

// Cuts the name to 13 characters and pads it with spaces to exactly 13, the same cap
// editScreensKeyDown puts on a typed name.
std::string paddedName(const std::string& name) {
    std::string s = name.substr(0, 13);
    s.resize(13, ' ');
    return s;
}

// The name being typed shows in one lit box on row 0.
void drawNameEntry() {
    columnFrame(rightOrigin, "enter name", true);
    float x = rowX(rightOrigin), y = rowY(0);
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    drawQuad(x - 0.05f, y + 0.025f, x + 0.7f, y - 0.065f);
    glColor4f(1, 1, 1, titletick);
    drawTextAt(x, y, enteringname);
}

// Index -1 is the "--new--" row at firstRowY. Chapters are listed from y = 0.40 downward, offset
// by currange2_begin so the first visible chapter sits just below "--new--".
void drawChapterColumn(bool active) {
    int S = curtitleselection2;
    columnFrame(leftOrigin, S == -1 ? "new chapter" : "edit chapter", active);
    float x = rowX(leftOrigin);
    if (S == -1) glColor4f(1, 1, 1, 1);
    else glColor4f(0.3f, 0.3f, 0.3f, 1);
    drawTextAt(x, firstRowY, "--new--");
    // Clamping to the chapter count keeps a stale window end from reading past the list.
    int end = std::min(currange2_end, chapterCount());
    for (int i = std::max(currange2_begin, 0); i < end; ++i)
        boxedRow(x, 0.40f + rowStep * (i - currange2_begin), paddedName(customEpisodeList[i].name),
                 i == S);
}

// The preview is not scrolled: it shows only the first 10 levels of the highlighted chapter.
void drawLevelPreview() {
    int S = curtitleselection2;
    if (S == -1) {
        columnFrame(rightOrigin, "enter name", false);
        return;
    }
    columnFrame(rightOrigin, saveasmode ? "save episode as" : "select episode", false);
    int n = std::min(levelCountOf(S), 10);
    for (int k = 0; k < n; ++k) boxedRow(rowX(rightOrigin), rowY(k), "episode " + std::to_string(k), false);
}

void drawLevelList() {
    columnFrame(rightOrigin, saveasmode ? "save episode as" : "select episode", true);
    int L = levelCountOf(curtitleselection2);
    int b = currange3_begin, e = std::min(currange3_end, L);
    int sel = curtitleselection3;
    bool insertion = beforeselection3 || afterselection3;
    // a full window gives up one row to the insertion point
    if (insertion && e - b >= 10) {
        if (beforeselection3) --e;
        else if (sel == L - 1 || sel == e - 1) ++b;
        else --e;
    }
    float x = rowX(rightOrigin);
    int row = 0;
    auto insertRow = [&] { boxedRow(x + 0.05f, rowY(row++), "insert new", true); };
    // With no level rows (an empty chapter), the insertion row before level 0 still shows.
    if (beforeselection3 && b >= e) insertRow();
    for (int k = b; k < e; ++k) {
        if (beforeselection3 && k == 0) insertRow();
        // A row shows the replace prompt only when selectLevel armed its position 2k + 1.
        const bool armed = saveasmode && !insertion && k == sel && replaceArmedAt == 2 * k + 1;
        boxedRow(x, rowY(row++), armed ? "replace? select again" : "episode " + std::to_string(k),
                 !insertion && k == sel);
        if (afterselection3 && k == sel) insertRow();
    }
}

// The level cursor as one of 2n + 1 positions: 0 before level 0, 2k + 1 on
// level k, 2k + 2 after level k.
int cursorPosition() {
    // For example, on level 3 the cursor is 7; after level 3 it is 8.
    if (beforeselection3) return 0;
    return afterselection3 ? 2 * curtitleselection3 + 2 : 2 * curtitleselection3 + 1;
}

// The inverse of cursorPosition: 8 gives "after level 3", 7 gives "on level 3", 0 gives "before
// level 0".
void setCursorPosition(int p) {
    beforeselection3 = p == 0;
    afterselection3 = p > 0 && p % 2 == 0;
    curtitleselection3 = p == 0 ? 0 : (p - 1) / 2;
}

void leaveTitle() {
    wantquit = true;
    titleLeave = true;
}

// Return on the name entry.
void commitName() {
    // An empty name is ignored silently. An invalid name is reported and stays in the entry so it
    // can be corrected.
    if (enteringname.empty()) return;
    if (!validChapterName(enteringname)) {
        std::fprintf(stderr, "\"%s\" can't be a chapter name: it must be a plain folder name\n",
                     enteringname.c_str());
        return;
    }
    std::string name = enteringname;
    boost::system::error_code ec;
    // Only a new folder gets a level 0 written; an existing chapter's files are left untouched.
    const bool existed = boost::filesystem::exists("custom/" + name, ec);
    if (!existed) {
        if (!ensureChapterFolder(name)) {
            getEpisodeData();
            return;
        }
        // blankLevel overwrites the level in memory. In "save as" the edited level is kept and
        // becomes level 0 of the new chapter.
        if (!saveasmode) blankLevel(level);
        if (!writeLevelFile(customLevelPath(name, 0), level)) {
            // leave no empty chapter folder behind
            boost::filesystem::remove("custom/" + name, ec);
            getEpisodeData();
            return;
        }
        // Rereading the lists lets findCustomChapter see the folder just made.
        getEpisodeData();
    }
    int index = findCustomChapter(name);
    if (index < 0) {
        // The folder may have appeared since the lists were last read.
        getEpisodeData();
        index = findCustomChapter(name);
    }
    if (index < 0) {
        std::fprintf(stderr, "Chapter %s is not among the custom chapters\n", name.c_str());
        return;
    }
    // The edited level's chapter is kept so curchapter can be restored when "save as" does not
    // switch chapters.
    const std::string editedChapter = curchapter;
    curchapter = name;
    // By default the chapter list returns with the named chapter highlighted.
    tso = TS_EDITCHAPTERS;
    curtitleselection2 = index;
    if (saveasmode && existed) {
        // The chapter is there already: its levels are not replaced, nor the
        // edited level dropped. "Save as" goes on in that chapter's level
        // list, where the author picks the place for the level.
        curchapter = editedChapter;
        tso = TS_EDITLEVELS;
        curtitleselection3 = 0;
        beforeselection3 = true;
        afterselection3 = false;
        titleEnteredChapter = true;
        // the release of the Return that committed the name is not a select
        ignorenextspaceup = true;
        disarmReplace();
        postNotice("the chapter " + name + " exists: choose where the level goes");
        return;
    }
    if (saveasmode) {
        // Editing goes on with that chapter's level 0, the level just written;
        // when it cannot be opened, "save as" stays on the chapter list with
        // the edited level, still tied to its own file.
        const EpisodeDat& chapter = customEpisodeList[index];
        if (!openLevel({chapter.name, true, 0, chapter.levelCount, true})) {
            curchapter = editedChapter;
            return;
        }
        gamestate = GS_PLAY;
        resetlistbounds = true;
        saveasmode = false;
        leaveTitle();
    }
    // Reached both by a plain new chapter and after "save as" has opened level 0. The level cursor
    // goes to level 0, with no insertion point.
    curtitleselection3 = 0;
    beforeselection3 = afterselection3 = false;
    titleCreatedChapter = true;
}

// Select on the level list: open a level, insert a new one, or finish "save as".
void selectLevel() {
    int S = curtitleselection2;
    // Nothing happens while "--new--" (-1) or a stale index is selected.
    if (S < 0 || S >= chapterCount()) return;
    std::string name = customEpisodeList[S].name;
    int n = customEpisodeList[S].levelCount;
    LevelChoice choice{name, true, 0, n, true};
    if (!beforeselection3 && !afterselection3) {
        int k = curtitleselection3;
        // A stale cursor beyond the last level does nothing.
        if (k < 0 || k >= n) return;
        if (saveasmode) {
            // Replacing a level asks first: a second select on the same row.
            if (replaceArmedAt != cursorPosition() || replaceArmedChapter != name) {
                replaceArmedAt = cursorPosition();
                replaceArmedChapter = name;
                postNotice("replace episode " + std::to_string(k) + "? select again");
                return;
            }
            disarmReplace();
            // The lists are reread even when the write fails; on failure the screen stays.
            bool ok = writeLevelFile(customLevelPath(name, k), level);
            getEpisodeData();
            if (!ok) return;
        }
        choice.level = k;
    } else {
        // Outside "save as" the level inserted is a blank one. (Opening a
        // level leaves the level in memory alone until the file has been read.)
        if (!saveasmode) blankLevel(level);
        // Before level 0 inserts at 0; after level k inserts at k + 1, so after level 3 the new
        // level becomes level 4.
        int at = afterselection3 ? curtitleselection3 + 1 : 0;
        bool ok = ensureChapterFolder(name) && insertLevelFile(name, at, n, level);
        getEpisodeData();
        if (!ok) return;
        choice.level = at;
        int c = findCustomChapter(name);
        // The count comes from the reread list, or n + 1 when the chapter is not found there.
        choice.count = c >= 0 ? customEpisodeList[c].levelCount : n + 1;
    }
    // Only outside "save as" does the screen fade before the level opens.
    if (!saveasmode) fadetoblack(true);
    // A level file that cannot be used (the loader said why) keeps this
    // screen, so nothing can later be saved over that file.
    if (!openLevel(choice)) return;
    resetlistbounds = true;
    saveasmode = false;
    editmode = true;
    gamestate = GS_PLAY;
    leaveTitle();
}

// next wraps from the last chapter to 0 but never onto "--new--"; only prev reaches it, from
// chapter 0. prev on "--new--" goes to the last chapter, and stays at -1 when there are none.
void chapterListKey(bool prev, bool next, bool select, SDLKey sym) {
    int n = chapterCount();
    int& S = curtitleselection2;
    if (next) {
        if (n > 0) S = (S + 1) % n;
    } else if (prev) {
        if (S > 0) --S;
        else if (S == 0) S = -1;
        else S = n - 1;
    } else if (select) {
        if (S == -1) {
            enteringname.clear();
            tso = TS_EDITNAME;
        } else if (S < n) {
            tso = TS_EDITLEVELS;
            curtitleselection3 = 0;
            beforeselection3 = true;
            afterselection3 = false;
            titleEnteredChapter = true;
        }
    } else if (!saveasmode) {
        playsound(0);
        tso = TS_MENU;
    } else if (sym == SDLK_ESCAPE) {
        curtitleselection2 = curtitleselection2old;
        curtitleselection3 = curtitleselection3old;
        beforeselection3 = afterselection3 = false;
        gamestate = GS_PLAY;
        saveasmode = false;
        playsound(0);
        leaveTitle();
    }
}

void levelListKey(bool prev, bool next, bool select, bool back, SDLKey sym) {
    // 2L + 1 cursor positions: with no levels only position 0 ("insert new") exists, and next and
    // prev both stay on it.
    int positions = 2 * levelCountOf(curtitleselection2) + 1;
    if (prev || next || back) disarmReplace();
    if (next) {
        setCursorPosition((cursorPosition() + 1) % positions);
    } else if (prev) {
        setCursorPosition((cursorPosition() + positions - 1) % positions);
    } else if (back) {
        tso = TS_EDITCHAPTERS;
        playsound(0);
    } else if (select && sym != SDLK_RIGHT) {
        selectLevel();
    }
}

}  // namespace

// Keeps the chapter window (9 rows) and the level window (10 rows) around their selections.
// Clamping first keeps S valid when chapters have vanished.
void adjustListWindows(bool enteredChapter, bool createdChapter) {
    int K = chapterCount();
    int& S = curtitleselection2;
    if (S >= K) S = K - 1;
    // A reset selects the first chapter, or -1 when there are none, and moves both windows to the
    // top.
    if (resetlistbounds) {
        curtitleselection3 = 0;
        currange2_begin = 0;
        S = K == 0 ? -1 : 0;
        currange2_end = std::min(std::max(S, 0) + 9, K);
    }
    int L = levelCountOf(std::max(S, 0));
    // Entering a chapter puts the cursor before level 0.
    if (resetlistbounds || enteredChapter) {
        afterselection3 = false;
        beforeselection3 = true;
        curtitleselection3 = 0;
        currange3_begin = 0;
        currange3_end = std::min(L, 10);
    }
    if (S >= 0 && S < currange2_begin) {
        currange2_begin = S;
        currange2_end = std::min(S + 9, K);
    }
    // For example, S = 12 with K = 20 moves the window to 4..13, so S is its last row.
    if (S >= currange2_end) {
        currange2_begin = std::max(S - 8, 0);
        currange2_end = std::min(currange2_begin + 9, K);
    }
    if (S >= 0) {
        // The level window is rebuilt when the chapter shrank below its end, or when it holds
        // fewer than 9 rows while more levels exist. For example, after an insert, a window of
        // 0..8 with L = 12 becomes 0..10.
        if (L < currange3_end || (currange3_end - currange3_begin < 9 && currange3_end < L)) {
            curtitleselection3 = 0;
            currange3_begin = 0;
            currange3_end = std::min(L, 10);
        }
        if (curtitleselection3 < currange3_begin) {
            currange3_begin = curtitleselection3;
            currange3_end = std::min(currange3_begin + 10, L);
        } else if (curtitleselection3 >= currange3_end) {
            currange3_begin = std::max(curtitleselection3 - 9, 0);
            currange3_end = std::min(currange3_begin + 10, L);
        }
    }
    // After a chapter is created with the window at the top, the end is recomputed; for S <= 8 it
    // becomes min(9, K), so the window grows to include the new chapter.
    if (createdChapter && currange2_begin == 0)
        currange2_end = std::min(std::max(std::max(S, 0) - 8, 0) + 9, K);
    resetlistbounds = false;
    // titletick rises by 0.01 per frame up to 1, so an active title fades in over about 100
    // frames.
    if (titletick < 1) titletick += 0.01f;
}

// Picks the columns for the sub-state; pushing and popping the matrix leaves the modelview matrix
// as it was.
void drawEditScreen() {
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    switch (tso) {
    case TS_EDITCHAPTERS:
        drawLevelPreview();
        drawChapterColumn(true);
        break;
    case TS_EDITNAME:
        drawNameEntry();
        drawChapterColumn(false);
        break;
    case TS_EDITLEVELS:
        drawLevelList();
        drawChapterColumn(false);
        break;
    default:
        break;
    }
    glPopMatrix();
}

// Drawn when no custom chapter exists: the name entry beside an inactive "--new--" row.
void drawNoChapterScreen() {
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    drawNameEntry();
    columnFrame(leftOrigin, "new chapter", false);
    glColor4f(1, 1, 1, 1);
    drawTextAt(rowX(leftOrigin), firstRowY, "--new--");
    glPopMatrix();
}

void draw_editmode(bool enteredChapter, bool createdChapter) {
    // Windows are adjusted only in the three list sub-states, before anything is drawn.
    if (tso >= TS_EDITCHAPTERS && tso <= TS_EDITLEVELS) adjustListWindows(enteredChapter, createdChapter);
    drawEditScreen();
    drawNotice();
    SDL_GL_SwapBuffers();
}

void draw_editmodenochapter() {
    drawNoChapterScreen();
    if (titletick < 1) titletick += 0.01f;
    drawNotice();
    SDL_GL_SwapBuffers();
}

void editScreensKeyDown() {
    // Key-down handles text entry only; navigation happens on key-up.
    if (tso != TS_EDITNAME && tso != TS_EDITFIRSTNAME) return;
    const SDL_keysym& ks = event.key.keysym;
    if (ks.sym == SDLK_BACKSPACE) {
        if (!enteringname.empty()) enteringname.pop_back();
    } else if (ks.sym == SDLK_RETURN) {
        commitName();
    } else if (ks.unicode >= 1 && ks.unicode <= 127) {
        enteringname.push_back((char)std::tolower((int)ks.unicode));
        if (enteringname.size() > 13) enteringname.resize(13);
    }
}

void editScreensKeyUp() {
    SDLKey sym = event.key.keysym.sym;
    bool prev = sym == SDLK_UP || sym == SDLK_LEFTBRACKET;
    bool next = sym == SDLK_DOWN || sym == SDLK_RIGHTBRACKET;
    bool select = sym == SDLK_SPACE || sym == SDLK_RETURN || sym == SDLK_RIGHT;
    bool back = sym == SDLK_ESCAPE || sym == SDLK_LEFT;
    // The flag swallows exactly one select release and then clears.
    if (select && ignorenextspaceup) {
        ignorenextspaceup = false;
        return;
    }
    // The move sound plays in every sub-state, including name entry, where prev and next do
    // nothing else.
    if (prev || next) playsound(0);
    switch (tso) {
    case TS_EDITCHAPTERS:
        if (prev || next || select || back) chapterListKey(prev, next, select, sym);
        break;
    case TS_EDITNAME:
        if (back) {
            tso = TS_EDITCHAPTERS;
            playsound(0);
        }
        break;
    case TS_EDITFIRSTNAME:
        // Leaving the first-name entry goes back to the menu, since there is no chapter list to
        // return to.
        if (back) {
            tso = TS_MENU;
            playsound(0);
        }
        break;
    case TS_EDITLEVELS:
        levelListKey(prev, next, select, back, sym);
        break;
    default:
        break;
    }
}
