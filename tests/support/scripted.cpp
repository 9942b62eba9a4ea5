#include "support/scripted.h"

#include "support/levelfixtures.h"

#include <cstdlib>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <boost/filesystem.hpp>

#include "editor/editor.h"
#include "level/readwrite.h"
#include "progress/savegame.h"
#include "render/renderer.h"
#include "shell/audio.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "shell/timer.h"
#include "support/glcontext.h"

LevelState makeLevel(const std::vector<int>& roomShapes) {
    LevelState l;
    l.text = "fixture level";
    l.player.x = 0;
    l.player.y = 0;
    l.player.angle = 0;
    l.player.room = 0;
    l.player.parity = true;
    l.player.scale = 1.0f;
    l.params.goalRoom = -1;
    l.params.goalOrient = -1;
    l.params.goalScale = -1;
    const float outline[4] = {1, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        l.colours.outline[i] = outline[i];
        l.colours.unreachedOdd[i] = i == 3 ? 1 : 0.5f;
        l.colours.unreachedEven[i] = i == 3 ? 1 : 0.4f;
        l.colours.visitedOdd[i] = i == 3 ? 1 : 0.7f;
        l.colours.visitedEven[i] = i == 3 ? 1 : 0.6f;
        l.colours.background[i] = i == 3 ? 1 : 0;
    }
    l.rooms.resize(roomShapes.size());
    for (size_t r = 0; r < roomShapes.size(); ++r) l.rooms[r].shape = roomShapes[r];
    l.entityData.entities.resize(roomShapes.size());
    return l;
}

void glue(LevelState& l, int a, int ea, int b, int eb, bool even, bool opaque) {
    fixtures::gluePortal(l, a, ea, b, eb, even, opaque);
}

Entity& placeEntity(LevelState& l, int room, int type, float speed, float x, float y) {
    Entity& e = l.entityData.entities[room];
    e = Entity();
    e.type = type;
    e.speed = speed;
    e.x = x;
    e.y = y;
    return e;
}

std::string PlayFolder::writeLevel(const std::string& chapter, int n, const LevelState& l,
                                   bool custom) {
    std::string dir = std::string(custom ? "custom/" : "chapters/") + chapter;
    boost::filesystem::create_directories(dir);
    std::string path = dir + "/" + std::to_string(n) + ".dat";
    writelevel(path.c_str(), l);
    return path;
}

// The frame clock while a driver lives: it only moves when a frame sleeps.
static unsigned fakeMs = 0;
static unsigned fakeNow() { return fakeMs; }
static void fakeSleep(unsigned ms) { fakeMs += ms; }

static void stopSound() {
    releasesound();
    SDL_Quit();
}

void resetPlayGlobals() {
    gamestate = GS_PLAY;
    wantquit = false;
    editmode = false;
    editorenabled = false;
    customchapter = true;
    curchapter = "fixture";
    curlevel = 0;
    episodecount = 1;
    curtitleselection2 = 0;
    savedata = SaveData();
    editor.moveEntities = true;
}

ScriptedPlay::ScriptedPlay() : base(levelEvents), savedNow(timerNow), savedSleep(timerSleep) {
    static bool soundStarted = false;
    if (!openTestWindow()) ADD_FAILURE() << "no display for the test window";
    if (!soundStarted) {
        initsound();  // the title music, as at start-up
        // The mixer's thread must stop before the process tears itself down.
        std::atexit(stopSound);
        soundStarted = true;
    }
    timerNow = fakeNow;
    timerSleep = fakeSleep;
}

ScriptedPlay::~ScriptedPlay() {
    timerNow = savedNow;
    timerSleep = savedSleep;
}

bool ScriptedPlay::startChapter(const std::string& chapter, int levelCount, int levelIndex,
                                bool custom) {
    wantquit = false;
    curchapter = chapter;
    customchapter = custom;
    episodecount = levelCount;
    curlevel = levelIndex;
    curtitleselection3 = levelIndex;
    return initlevel();
}

void ScriptedPlay::startLevel(LevelState l) {
    wantquit = false;
    beginLevel(l);
}

void ScriptedPlay::continueInterlude() {
    if (gamestate != GS_INTERLUDE || wantquit) return;
    if (isTextOnlyArea()) {
        finishlevel();
    } else {
        const float* b = level.colours.background;
        glClearColor(b[0], b[1], b[2], 1);
        gamestate = GS_PLAY;
    }
}

bool ScriptedPlay::loopEnded() const { return wantquit; }

void ScriptedPlay::key(int sym, bool down) {
    // Only the play state hands events to levelinput.
    if (gamestate != GS_PLAY || wantquit) return;
    event = keyEvent(sym, down);
    levelinput();
}

SDL_Event keyEvent(int sym, bool down, int unicode) {
    SDL_Event e;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = 0;
    e.key.keysym.sym = (SDLKey)sym;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = (Uint16)unicode;
    return e;
}

static const struct {
    unsigned bit;
    int sym;
} arrowKeys[] = {{KeyUp, SDLK_UP}, {KeyDown, SDLK_DOWN}, {KeyLeft, SDLK_LEFT}, {KeyRight, SDLK_RIGHT}};

void ScriptedPlay::hold(unsigned keys, int count) {
    for (const auto& k : arrowKeys)
        if (keys & k.bit) key(k.sym, true);
    for (int i = 0; i < count; ++i) frame();
    for (const auto& k : arrowKeys)
        if (keys & k.bit) key(k.sym, false);
}

void ScriptedPlay::frame() {
    // Once the level loop has been asked to end, nothing runs any more.
    if (wantquit) return;
    Timer t;
    t.start();
    if (gamestate == GS_PLAY) levelmove();
    if (drawFrames && gamestate == GS_PLAY && !wantquit) {
        glClear(GL_COLOR_BUFFER_BIT);
        levelshow();
        SDL_GL_SwapBuffers();
    }
    paceFrame(t);
    ++frames;
    records.push_back(FrameRecord{frames, gamestate, curlevel, starts(), finishes(), restarts(),
                                  level.player});
}
