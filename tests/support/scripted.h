// Scripted play: runs the game's own level loop frames in process, one by one,
// with given keys and no waiting, and records what each frame did.
//
//   PlayFolder folder;                  // temporary game folder, now the working directory
//   folder.writeLevel("walk", 0, lvl);  // custom/walk/0.dat
//   ScriptedPlay play;
//   play.startChapter("walk", 2);       // initlevel of level 0: the interlude
//   play.continueInterlude();           // Space: play starts
//   play.hold(KeyUp, 40);               // hold Up for 40 frames
//   play.hold(KeyLeft, 10);             // then Left for 10
//   EXPECT_EQ(play.finishes(), 1);
#pragma once

#include <SDL/SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/lifecycle.h"
#include "level/levelstructs.h"
#include "app/game.h"
#include "support/gamefolder.h"

// ---- levels built in code ----

// A level of rooms with the given shapes and no portals: the player at the
// origin of room 0, normal handedness, scale 1, no objective ("other goal"),
// no entities, opaque plain colours, music 0.
LevelState makeLevel(const std::vector<int>& roomShapes);
// Glues edge ea of room a and edge eb of room b into a portal, both ends.
void glue(LevelState& l, int a, int ea, int b, int eb, bool even = true, bool opaque = false);
// Puts an entity of the given type into room slot `room`.
Entity& placeEntity(LevelState& l, int room, int type, float speed, float x, float y);

// ---- a temporary game folder ----

// A temporary game folder (settings, chapters/, custom/, placeholder audio),
// the working directory while it lives.
struct PlayFolder {
    TempGameFolder folder;
    ScopedChdir inside{folder.root};

    // Writes l as level n of a custom (or shipped) chapter and returns the
    // file's path relative to the folder.
    std::string writeLevel(const std::string& chapter, int n, const LevelState& l,
                           bool custom = true);
};

// ---- the driver ----

// A key event as SDL delivers it (sym, press or release, typed character).
SDL_Event keyEvent(int sym, bool down, int unicode = 0);

enum : unsigned { KeyUp = 1, KeyDown = 2, KeyLeft = 4, KeyRight = 8 };

struct FrameRecord {
    int frame;
    int gamestate;
    int curlevel;
    int starts, finishes, restarts;  // counts since the driver was made
    PlayerPos player;
};

// Opens the test window and the sound once per process, and while it lives
// replaces the frame clock by one that only moves when a frame sleeps, so
// frame pacing and fades cost no wall time.
class ScriptedPlay {
public:
    ScriptedPlay();
    ~ScriptedPlay();
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    // As a level list does: sets the chapter, its level count and the level,
    // then initlevel(). Returns what initlevel returned.
    bool startChapter(const std::string& chapter, int levelCount, int levelIndex = 0,
                      bool custom = true);
    // Starts a level built in code, as initlevel does after reading a file.
    void startLevel(LevelState l);
    // Space released on the interlude screen: play starts, or a page of text
    // is finished. Nothing happens outside the interlude.
    void continueInterlude();
    // Holds the given keys for a number of frames, then releases them.
    void hold(unsigned keys, int frames);
    void wait(int frames) { hold(0, frames); }
    // Ends the level loop's current frame: the update, then (with drawFrames)
    // the drawing. Keys given since the last frame were its events.
    void frame();
    // A key event of the current frame, handled at once as the level loop
    // handles each event it polls. Once the loop was asked to end, keys given
    // after its last frame are not seen.
    void key(int sym, bool down);

    int finishes() const { return levelEvents.finishes - base.finishes; }
    int restarts() const { return levelEvents.restarts - base.restarts; }
    int starts() const { return levelEvents.starts - base.starts; }
    // True once a loop end was requested (title, chapter over).
    bool loopEnded() const;

    bool drawFrames = true;
    int frames = 0;
    std::vector<FrameRecord> records;

private:
    // Opens the next frame of the loop for its events; false once the loop
    // has been asked to end.
    bool openFrame();
    Game game;
    bool frameOpen = false;
    bool quitSeen = false;  // among the open frame's events
    LevelEvents base;
    unsigned (*savedNow)();
    void (*savedSleep)(unsigned);
};

// Resets the shell's globals a level depends on to a custom chapter
// "fixture" of one level, not editing, in play.
void resetPlayGlobals();

// A test with a game folder and a driver, the globals reset.
class PlayTest : public ::testing::Test {
protected:
    PlayTest() { resetPlayGlobals(); }
    PlayFolder folder;
    ScriptedPlay play;
};
