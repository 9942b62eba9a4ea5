#include "gameplay/lifecycle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "gameplay/editorhooks.h"
#include "gameplay/entities.h"
#include "gameplay/movement.h"
#include "gameplay/showroute.h"
#include "level/scales.h"
#include "level/levelstructs.h"
#include "level/readwrite.h"
#include "progress/savegame.h"
#include "progress/screens.h"
#include "level/mathstuff.h"
#include "level/objective.h"
#include "render/outlines.h"
#include "render/framebudget.h"
#include "render/hud.h"
#include "render/renderer.h"
#include "render/view.h"
#include "level/shapes.h"
#include "render/levelprep.h"
#include "shell/audio.h"
#include "shell/notice.h"
#include "shell/playstate.h"
#include "progress/title.h"
#include "progress/titlestate.h"
#include "shell/stringify.h"

LevelEvents levelEvents;

namespace {
// The level as it was when the editor was last switched off for a trial run;
// written by keepLevelForTrial, dropped by every start from a file.
LevelState trialStart;
bool haveTrialStart = false;
}  // namespace

bool isTextOnlyArea() { return isTextOnlyArea(level.params); }

// Side of the player's own room: 0 with the normal handedness, 1 mirrored.
static int playerSide() { return level.player.parity ? 0 : 1; }

// A level the player cannot go on with sends it back to the title screen;
// the loader has already said why on standard error.
static void backToTitle() {
    wantquit = true;
    gamestate = GS_TITLE;
}

// True once a failed start has sent the game back to the title in this
// frame: the level still in memory is no longer played, so nothing more of
// the frame may act on it (no timer, no entity, no second win).
static bool levelAbandoned() { return gamestate == GS_TITLE; }

std::string levelFilePath() {
    return std::string(customchapter ? "custom/" : "chapters/") + curchapter + "/" +
           stringify(curlevel) + ".dat";
}

void beginLevel(LevelState& stored, bool fromFile) {
    paused = false;
    // Every start ends a route being shown: it won, was caught, or was stopped.
    stopShowingRoute();
    editorHooks.levelStarted(fromFile);
    editmode = editorenabled;

    clearsizes();
    level.text = std::move(stored.text);
    level.player = stored.player;
    level.params = stored.params;
    level.colours = stored.colours;
    level.rooms = std::move(stored.rooms);
    level.entityData.entities = std::move(stored.entityData.entities);

    PlayerPos& p = level.player;
    p.lastX = p.x;
    p.lastY = p.y;
    p.forward = p.backward = p.turnLeft = p.turnRight = false;

    // A page of text keeps the music that is already playing.
    if (!isTextOnlyArea()) loadtrack(level.params.music);

    prepareLevel(LevelPrep::Start);
    hudLevelStarted();
    frameBudgetLevelStarted();

    if (!editmode) {
        glClearColor(0, 0, 0, 1);
        gamestate = GS_INTERLUDE;
    } else {
        const float* b = level.colours.background;
        glClearColor(b[0], b[1], b[2], 1);
        gamestate = GS_PLAY;
    }
    ++levelEvents.starts;
}

bool initlevel() {
    // Read into a separate level first, so that a file that cannot be used
    // leaves the level in play and every table exactly as they were.
    LevelState stored;
    try {
        readlevel(levelFilePath().c_str(), stored);
    } catch (const LevelFileError& e) {
        postNotice(e.what());
        setvolume(1, true);
        return false;
    }
    haveTrialStart = false;
    beginLevel(stored);
    return true;
}

bool openLevel(const LevelChoice& c) {
    const std::string oldChapter = curchapter;
    const bool oldCustom = customchapter, oldEditorEnabled = editorenabled, oldEditmode = editmode;
    const int oldLevel = curlevel, oldCount = episodecount, oldState = gamestate;
    curchapter = c.chapter;
    customchapter = c.custom;
    curlevel = c.level;
    episodecount = c.count;
    editorenabled = editmode = c.editor;
    if (initlevel()) return true;
    curchapter = oldChapter;
    customchapter = oldCustom;
    curlevel = oldLevel;
    episodecount = oldCount;
    editorenabled = oldEditorEnabled;
    editmode = oldEditmode;
    gamestate = oldState;
    return false;
}

namespace {
// The title screens' level lists start levels through here.
bool startFromList(const std::string& chapter, bool custom, int n, int count) {
    if (!openLevel({chapter, custom, n, count, false})) return false;
    if (custom) editorHooks.customLevelPlayed();
    return true;
}
[[maybe_unused]] const bool listStarterInstalled = (startListedLevel = startFromList, true);
}  // namespace

void keepLevelForTrial() {
    trialStart = LevelState();
    copyStoredFields(level, trialStart);
    haveTrialStart = true;
    // The editor may have changed the count: the trial counts from here.
    hudLevelStarted();
}

// Starts the level in play again: from its file, or during a trial from the
// editor from the level the editor left. caption: the word over the fade.
static void startAgain(const char* caption) {
    if (editmode) return;
    ++levelEvents.restarts;
    if (HUD && caption) setFadeCaption(caption);
    fadetoblack(true);
    if (editorenabled && haveTrialStart) {
        // A trial run from the editor: back to the level as the editor left it.
        LevelState copy = trialStart;
        beginLevel(copy, false);
        return;
    }
    if (!initlevel()) backToTitle();
}

void restartlevel() { startAgain("caught"); }

void enterPlay() {
    const float* bg = level.colours.background;
    glClearColor(bg[0], bg[1], bg[2], 1);
    gamestate = GS_PLAY;
}

// "Show me": the level starts again, straight into play, with its route as
// the player's keys.
static void showRoute() {
    Route route;
    std::string why;
    if (!readLevelRoute(route, why)) {
        postNotice(why);
        return;
    }
    startAgain(nullptr);
    if (gamestate != GS_INTERLUDE) return;  // the level could not be read again
    enterPlay();
    startShowingRoute(route);
    postNotice("showing the way: any key to play yourself");
}

// The route ran out, or a key took the level back: the level starts again
// for the player.
static void endShowingRoute() {
    stopShowingRoute();
    startAgain(nullptr);
}

void finishlevel() {
    if (editmode || editorenabled) return;
    ++levelEvents.finishes;
    // A page of text is finished from the interlude: no win to speak of.
    if (HUD && gamestate == GS_PLAY) setFadeCaption("well done");

    // Progress is kept for the chapters that come with the game only; the
    // table has room for SAVE_CHAPTERS chapters of up to SAVE_LEVELS levels.
    if (!customchapter && curtitleselection2 >= 0 && curtitleselection2 < SAVE_CHAPTERS &&
        curlevel >= 0 && curlevel < SAVE_LEVELS && !savedata.completed[curtitleselection2][curlevel]) {
        savedata.completed[curtitleselection2][curlevel] = true;
        savesavedata();
    }

    if (curlevel < episodecount - 1) {
        curlevel += 1;
        fadetoblack(true);
        if (!initlevel()) backToTitle();
    } else {
        fadetoblack(true);
        wantquit = true;
        gamestate = GS_CHAPTEROVER;
    }
}

// Visit and explore wins show the frame of the crossing before the fade.
static void showWinningFrame() {
    levelshow();
    SDL_GL_SwapBuffers();
}

static void finishWithObjective(bool showFrame) {
    if (showFrame) showWinningFrame();
    finishlevel();
}
void (*objectiveWins)(bool showFrame) = finishWithObjective;

bool mirrorTestBeforeCrossing(int room, int edge) {
    const LevelParams& q = level.params;
    if (!q.mirror) return false;
    const Room& r = level.rooms[room];
    if (r.edgeRoom[edge] == room && r.edgeEdge[edge] == edge && !r.edgeEven[edge]) {
        objectiveWins(false);
        return true;
    }
    return q.objectiveArg == 5;  // "nomove": no portal may be crossed
}

static bool visitGoalReached() {
    const LevelParams& q = level.params;
    const PlayerPos& p = level.player;
    return p.room == q.goalRoom && visitSideMet(q, p) && visitSizeMet(q, p);
}

void objectiveTestsAfterCrossing() {
    LevelParams& q = level.params;
    const PlayerPos& p = level.player;
    if (q.visit) {
        if (visitGoalReached()) objectiveWins(true);
        else if (p.room == q.goalRoom) hudGoalRoomEntered();
    } else if (q.explore) {
        const int c = getscaleexplore(p.scale), s = playerSide();
        if (level.visited[p.room][c][s]) return;
        markExplored(p.room, c, s);
        if (!editmode) q.exploreCount -= 1;
        if (q.exploreCount < 1) objectiveWins(true);
    }
}

void levelmove() {
    if (paused) return;  // nothing moves, no timer, no entity
    // A route being shown holds the keys; one that ran out without a win
    // hands the level back.
    if (showingRoute() && !showRouteFrame()) {
        endShowingRoute();
        return;
    }
    PlayerPos& p = level.player;

    float dx = 0, dy = 0;
    bool stepping = true;
    if (p.forward) {
        dx = cosf(p.angle) * pspeed / p.scale;
        dy = sinf(p.angle) * pspeed / p.scale;
    } else if (p.backward) {
        dx = -(cosf(p.angle) * pspeed / p.scale);
        dy = -(sinf(p.angle) * pspeed / p.scale);
    } else {
        stepping = false;
    }
    if (stepping) {
        // With wallslide a step into a wall keeps its part along it.
        const bool allowed = CanStep(p.room, p.x, p.y, dx, dy);
        if (levelAbandoned()) return;
        if (allowed) {
            p.lastX = p.x;
            p.lastY = p.y;
            p.x += dx;
            p.y += dy;
        } else {
            // Blocked, or already carried across a portal: no step this frame.
            p.lastX = p.x;
            p.lastY = p.y;
        }
    }

    // Mirrored, the view is flipped, so the keys turn the other way round to
    // keep turning the way they look on screen.
    const float turn = 0.06f * (float)(2 * (int)p.parity - 1);
    if (p.turnRight) p.angle -= turn;
    if (p.turnLeft) p.angle += turn;

    if (!editmode && level.params.timer) {
        level.params.objectiveArg -= 1;
        if (level.params.objectiveArg <= 0) objectiveWins(false);
        if (levelAbandoned()) return;
    }

    // Runs on whatever level is loaded now: a win or a restart above or in an
    // earlier entity has replaced the tables.
    if (!(editmode && editorHooks.entitiesStopped())) {
        for (int i = 0; i < ROOMCOUNT; ++i) {
            if (level.entityData.entities[i].type != 0) moveEntity(level.entityData.entities[i], i);
            if (levelAbandoned()) return;
        }
    }
}

// R restarts the level as being caught does (without the word "caught"), P
// pauses and resumes, T shows the level's text again: the interlude screen,
// left by Space or Return back to play with nothing reset. H shows how the
// level is won.
static void quickKey(SDLKey k) {
    if (k == SDLK_h) {
        showRoute();
    } else if (k == SDLK_r) {
        startAgain(nullptr);
    } else if (k == SDLK_p) {
        paused = !paused;
    } else if (k == SDLK_t) {
        glClearColor(0, 0, 0, 1);
        gamestate = GS_INTERLUDE;
    }
}

void levelinput() {
    PlayerPos& p = level.player;
    // While a route is shown the keys are not the level's: a key pressed and
    // released gives the level back to the player.
    if (showingRoute()) {
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && keyEndsShowing(event.type == SDL_KEYDOWN))
            endShowingRoute();
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_UP: p.forward = true; break;
            case SDLK_DOWN: p.backward = true; break;
            case SDLK_LEFT: p.turnLeft = true; break;
            case SDLK_RIGHT: p.turnRight = true; break;
            default: break;
        }
        // Every key press goes on to the editor: its keys, the page keys F1 to
        // F8 and the prelude text entry.
        editorHooks.keyDown();
    } else if (event.type == SDL_KEYUP) {
        switch (event.key.keysym.sym) {
            case SDLK_UP: p.forward = false; break;
            case SDLK_DOWN: p.backward = false; break;
            case SDLK_LEFT: p.turnLeft = false; break;
            case SDLK_RIGHT: p.turnRight = false; break;
            case SDLK_ESCAPE:
                if (editorenabled) {
                    editorHooks.keyUp();
                } else {
                    // With the play keys, the level list stands on the level
                    // just left, so a retry is one key.
                    if (QUICKKEYS) curtitleselection3 = curlevel;
                    paused = false;
                    fadetoblack(false);
                    wantquit = true;
                    gamestate = GS_TITLE;
                }
                break;
            case SDLK_r:
            case SDLK_p:
            case SDLK_t:
            case SDLK_h:
                if (QUICKKEYS && !editmode) quickKey(event.key.keysym.sym);
                break;
            case SDLK_TAB:
                if (editorenabled) editorHooks.keyUp();
                break;
            default: break;
        }
    }
}
