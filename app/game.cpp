#include "app/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "editor/chapterscreens.h"
#include "editor/editor.h"
#include "gameplay/lifecycle.h"
#include "gameplay/movement.h"
#include "level/levelstructs.h"
#include "progress/filesys.h"
#include "progress/savegame.h"
#include "progress/screens.h"
#include "progress/title.h"
#include "render/outlines.h"
#include "render/framebudget.h"
#include "render/renderer.h"
#include "render/hud.h"
#include "render/noticeline.h"
#include "render/screen2d.h"
#include "level/shapes.h"
#include "shell/audio.h"
#include "shell/config.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "render/view.h"
#include "shell/settingsrange.h"
#include "shell/timer.h"


namespace {

SDLKey keyOf(const SDL_Event& e) { return e.key.keysym.sym; }

bool isKeyUp(const SDL_Event& e, SDLKey a, SDLKey b, SDLKey c = SDLK_UNKNOWN) {
    if (e.type != SDL_KEYUP) return false;
    SDLKey k = keyOf(e);
    return k == a || k == b || (c != SDLK_UNKNOWN && k == c);
}

// The select keys of the title screens.
bool isSelectKey(SDLKey k) { return k == SDLK_SPACE || k == SDLK_RETURN || k == SDLK_RIGHT; }

}  // namespace

// Every inner loop below follows the same frame: start the stopwatch, drain the
// event queue, update and draw, swap, sleep out the rest of the 33 ms.
//
// A quit request (window closed, SIGTERM) seen during a frame is applied again
// at the end of that frame, so that a key handled later in the same frame, or
// an animation running out, cannot turn it back into another state.

void introLoop() {
    glClearColor(0, 0, 0, 1);
    while (!wantquit) {
        Timer fps;
        fps.start();
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            if (isKeyUp(event, SDLK_ESCAPE, SDLK_SPACE)) {
                gamestate = GS_TITLE;
                wantquit = true;
            } else if (event.type == SDL_QUIT) {
                quit = true;
            }
        }
        // Still drawn in the frame in which a key ended the intro.
        if (!draw_intro()) {
            gamestate = GS_TITLE;
            wantquit = true;
        }
        if (quit) {
            gamestate = GS_QUIT;
            wantquit = true;
        }
        paceFrame(fps);
    }
}

void titleLoop() {
    glClearColor(0, 0, 0, 1);
    do {
        Timer fps;
        fps.start();
        titleLeave = false;
        titleEnteredChapter = false;
        titleCreatedChapter = false;
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_KEYDOWN) {
                // Presses only matter where a chapter name is being typed.
                if (tso == TS_EDITNAME || tso == TS_EDITFIRSTNAME) editScreensKeyDown();
            } else if (event.type == SDL_KEYUP) {
                if (ignorenextspaceup && isSelectKey(keyOf(event))) {
                    // The release of the key that brought us here from the editor.
                    ignorenextspaceup = false;
                } else if (tso <= TS_CUSTOMLEVELS) {
                    titleKeyUp();
                } else {
                    editScreensKeyUp();
                }
            } else if (event.type == SDL_QUIT) {
                quit = true;
                gamestate = GS_QUIT;
                titleLeave = true;
            }
        }
        if (quit) gamestate = GS_QUIT;
        if (!titleLeave) {
            if (tso == TS_EDITCHAPTERS || tso == TS_EDITNAME || tso == TS_EDITLEVELS)
                draw_editmode(titleEnteredChapter, titleCreatedChapter);
            else if (tso == TS_EDITFIRSTNAME)
                draw_editmodenochapter();
            else
                draw_title();
        }
        paceFrame(fps);
    } while (!titleLeave);
}

bool levelEvent(Game& game, const SDL_Event& e) {
    // The game's handlers read the current event from the shell's globals.
    event = e;
    game.handle_input();
    if (event.type != SDL_QUIT) return false;
    gamestate = GS_QUIT;
    wantquit = true;
    return true;
}

void levelFrameEnd(Game& game, bool quitSeen, bool draw) {
    game.move();
    if (draw) {
        // The frame budget hears how long drawing a frame of play took, up to
        // the moment it is shown.
        const bool play = gamestate == GS_PLAY;
        const auto start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        game.show();
        if (editmode) editor.overlay();
        drawNotice();
        SDL_GL_SwapBuffers();
        if (play && gamestate == GS_PLAY)
            frameDrawn(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (quitSeen) {
        gamestate = GS_QUIT;
        wantquit = true;
    }
}

// Interlude and play share one loop: moving between them does not end it.
void levelLoop(Game& game) {
    while (!wantquit) {
        Timer fps;
        fps.start();
        bool quit = false;
        // Handled as they are polled: a fade started by one event swallows
        // the keys still queued behind it.
        while (SDL_PollEvent(&event)) quit = levelEvent(game, event) || quit;
        levelFrameEnd(game, quit);
        paceFrame(fps);
    }
}

void chapterOverLoop() {
    while (!wantquit) {
        Timer fps;
        fps.start();
        // Timing out goes back to the title with the music still playing.
        if (!draw_finishchapter()) {
            gamestate = GS_TITLE;
            wantquit = true;
        }
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            if (isKeyUp(event, SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE)) {
                gamestate = GS_TITLE;
                fadetoblack(true);
                loadtrack(0);
                wantquit = true;
            } else if (event.type == SDL_QUIT) {
                quit = true;
            }
        }
        if (quit) {
            gamestate = GS_QUIT;
            wantquit = true;
        }
        paceFrame(fps);
    }
}

// The loop head: runs the inner loop of the current state until the quit state.
int runGame(Game& game) {
    for (;;) {
        wantquit = false;
        switch (gamestate) {
        case GS_INTRO:
            introLoop();
            break;
        case GS_TITLE:
            titleLoop();
            break;
        case GS_INTERLUDE:
        case GS_PLAY:
            levelLoop(game);
            break;
        case GS_QUIT:
            fadetoblack(true);
            clean_up();
            return 0;
        default:
            chapterOverLoop();
            break;
        }
    }
}

Game::Game() { gamestate = GS_INTRO; }

void Game::handle_input() {
    if (gamestate == GS_PLAY) {
        levelinput();
        return;
    }
    if (gamestate != GS_INTERLUDE || event.type != SDL_KEYUP) return;
    switch (keyOf(event)) {
    case SDLK_ESCAPE:
        wantquit = true;
        gamestate = GS_TITLE;
        break;
    case SDLK_SPACE:
    case SDLK_RETURN:
        if (isTextOnlyArea()) {
            finishlevel();
        } else {
            enterPlay();
        }
        break;
    default:
        break;
    }
}

void Game::move() {
    if (gamestate == GS_PLAY) levelmove();
}

void Game::show() {
    if (gamestate == GS_PLAY) {
        levelshow();
        if (paused && HUD) {
            drawHudPaused();
        } else if (paused) {
            glColor4f(1, 1, 1, 1);
            drawTextAt(-0.2f, 0.3f, "paused");
        }
    }
    else if (gamestate == GS_INTERLUDE && !wantquit)
        interludeshow();
}

bool init() {
    editmode = false;
    // The chapter folders are scanned before SDL starts.
    episodeList.clear();
    customEpisodeList.clear();
    getEpisodeData();

    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) return false;

    load_config_vars();
    MAXDEPTH = getmaxdepth();
    MAXREALDEPTH = getmaxrealdepth();
    SCREEN_WIDTH = getscreenwidth();
    SCREEN_HEIGHT = getscreenheight();
    FULLSCREEN = getfullscreen();
    HUD = gethud();
    QUICKKEYS = getquickkeys();
    EDITORSAFETY = geteditorsafety();
    WALLSLIDE = getwallslide();
    // Sizes and depths the game cannot work with are brought into range, and said so.
    WindowSettings wanted{SCREEN_WIDTH, SCREEN_HEIGHT, MAXDEPTH, MAXREALDEPTH};
    for (const std::string& line : bringIntoRange(wanted)) fprintf(stderr, "%s\n", line.c_str());
    SCREEN_WIDTH = wanted.width;
    SCREEN_HEIGHT = wanted.height;
    MAXDEPTH = wanted.maxdepth;
    MAXREALDEPTH = wanted.maxrealdepth;
    KEEPASPECT = getkeepaspect();
    BOLDWALLS = getboldwalls();
    VolumeSettings volumes{getmusicvolume(), getsoundvolume()};
    for (const std::string& line : bringVolumesIntoRange(volumes)) fprintf(stderr, "%s\n", line.c_str());
    MUSICVOLUME = volumes.music;
    SOUNDVOLUME = volumes.sound;
    float budget = getframebudget();
    for (const std::string& line : bringFrameBudgetIntoRange(budget)) fprintf(stderr, "%s\n", line.c_str());
    setFrameBudget(budget);

    // Key events carry the typed character (chapter names, prelude text).
    SDL_EnableUNICODE(1);
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_OPENGL | (FULLSCREEN ? SDL_FULLSCREEN : 0);
    if (!SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, flags)) return false;
    SDL_ShowCursor(SDL_DISABLE);

    if (!init_GL()) return false;
    // All drawing is in normalised device coordinates: -1..1 across the window.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    initsound();
    SDL_WM_SetCaption("Lumenfold", nullptr);
    generateShapeScales();
    loadsavedata();
    return true;
}

bool init_GL() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glShadeModel(GL_FLAT);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();

    // The renderer pushes one modelview matrix per level of real recursion.
    GLint depth = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &depth);
    MAXREALDEPTH = std::min(MAXREALDEPTH, (float)(depth - 2));

    allocOutlineLists(ROOMCOUNT);
    buildLists();
    glClearColor(0, 0, 0, 1);
    return glGetError() == GL_NO_ERROR;
}

void clean_up() {
    releasesound();
    SDL_Quit();
}

int SDL_main(int, char**) {
    tso = TS_MENU;
    saveasmode = false;
    if (!init()) return 1;
    Game game;  // starts in the intro state
    return runGame(game);
}
