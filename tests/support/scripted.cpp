/*
 * Builds levels in memory, writes them into the game folder and drives the level loop in process.
 * ScriptedPlay swaps the timer hooks for a counter that only sleeps advance. Key events go
 * straight to levelEvent, and each frame() runs levelFrameEnd, paces it and appends a FrameRecord.
 * frameOpen and quitSeen carry one frame's events to its end, and wantquit stops new frames.
 */
#include "support/scripted.h"

#include "support/levelfixtures.h"

#include <cstdlib>

#include <SDL/SDL.h>

#include <boost/filesystem.hpp>

#include "editor/editor.h"
#include "level/readwrite.h"
#include "progress/savegame.h"
#include "shell/audio.h"
#include "shell/notice.h"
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
        // Alpha is 1 in every colour, so the plain colours stay opaque; the RGB channels only need
        // to differ between the four states.
        l.colours.unreachedOdd[i] = i == 3 ? 1 : 0.5f;
        l.colours.unreachedEven[i] = i == 3 ? 1 : 0.4f;
        l.colours.visitedOdd[i] = i == 3 ? 1 : 0.7f;
        l.colours.visitedEven[i] = i == 3 ? 1 : 0.6f;
        l.colours.background[i] = i == 3 ? 1 : 0;
    }
    l.rooms.resize(roomShapes.size());
    for (size_t r = 0; r < roomShapes.size(); ++r) l.rooms[r].shape = roomShapes[r];
    // One entity slot per room, indexed like the room; placeEntity overwrites slot `room`.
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
    // The paths are relative, so they land in the PlayFolder only while it is the working
    // directory.
    std::string dir = std::string(custom ? "custom/" : "chapters/") + chapter;
    boost::filesystem::create_directories(dir);
    std::string path = dir + "/" + std::to_string(n) + ".dat";
    writelevel(path.c_str(), l);
    return path;
}

// The frame clock while a driver lives: it only moves when a frame sleeps.
static unsigned fakeMs = 0;
// Starts at 0 once per process and is never rewound, so time keeps growing across drivers.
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
    EDITORSAFETY = false;
    clearNotice();
}

// Making a Game puts the game in its intro; the driver's game keeps the state
// the test has set.
static Game gameInCurrentState() {
    const int state = gamestate;
    Game game;
    gamestate = state;
    return game;
}

ScriptedPlay::ScriptedPlay()
    : game(gameInCurrentState()), base(levelEvents), savedNow(timerNow), savedSleep(timerSleep) {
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

// A level is started from outside the level loop: the loop that runs it
// begins with a fresh frame.
bool ScriptedPlay::startChapter(const std::string& chapter, int levelCount, int levelIndex,
                                bool custom) {
    frameOpen = false;
    wantquit = false;
    curchapter = chapter;
    customchapter = custom;
    episodecount = levelCount;
    curlevel = levelIndex;
    curtitleselection3 = levelIndex;
    return initlevel();
}

void ScriptedPlay::startLevel(LevelState l) {
    frameOpen = false;
    wantquit = false;
    beginLevel(l);
}

void ScriptedPlay::continueInterlude() {
    // Only the release is sent, and it goes into the current frame like any other key event.
    if (gamestate == GS_INTERLUDE) key(SDLK_SPACE, false);
}

bool ScriptedPlay::loopEnded() const { return wantquit; }

bool ScriptedPlay::openFrame() {
    if (frameOpen) return true;
    // The loop runs no further frame once it has been asked to end.
    if (wantquit) return false;
    frameOpen = true;
    // quitSeen belongs to one frame, so opening a new frame clears it.
    quitSeen = false;
    return true;
}

void ScriptedPlay::key(int sym, bool down) {
    if (!openFrame()) return;
    // levelEvent is called first, so the event is always handled; the || then keeps an earlier
    // quit of the same frame when a later event returns false.
    quitSeen = levelEvent(game, keyEvent(sym, down)) || quitSeen;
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
    // The presses go into the open frame, so the first held frame sees them. The releases open the
    // next frame and land in it; with count 0, both fall in the same frame.
    for (const auto& k : arrowKeys)
        if (keys & k.bit) key(k.sym, true);
    for (int i = 0; i < count; ++i) frame();
    for (const auto& k : arrowKeys)
        if (keys & k.bit) key(k.sym, false);
}

void ScriptedPlay::frame() {
    if (!openFrame()) return;
    Timer t;
    t.start();
    // quitSeen tells the frame end whether any event of this frame asked to quit.
    levelFrameEnd(game, quitSeen, drawFrames);
    frameOpen = false;
    paceFrame(t);
    ++frames;
    // Counts are taken after the frame, so a record shows the starts, finishes and restarts that
    // frame caused.
    records.push_back(FrameRecord{frames, gamestate, curlevel, starts(), finishes(), restarts(),
                                  level.player});
}
