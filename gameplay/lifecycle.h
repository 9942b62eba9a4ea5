// Starting, restarting, finishing and advancing a level.
#pragma once

#include <string>

struct LevelState;

// Loads level curlevel of curchapter and prepares it. Returns false, with the
// loader's message on standard error and the level in memory untouched, when
// the file cannot be used; the music is then back at full volume, since every
// caller faded it out for the level that did not come.
[[nodiscard]] bool initlevel();

// Which level to open, and how: what a list or the editor asks for.
struct LevelChoice {
    std::string chapter;
    bool custom = false;
    int level = 0;
    int count = 0;         // levels in the chapter
    bool editor = false;   // opened for editing
};
// Opens a level as initlevel does, after pointing the current chapter, level
// and editor switches at it. When the file cannot be used, every one of them
// (and the game state) is put back, so the caller's screen goes on as before.
[[nodiscard]] bool openLevel(const LevelChoice& choice);

// While a level opened from the editor is tried out (the editor switched off
// with Tab), being caught starts it again from the level as it was at that
// moment, not from its file: unsaved edits are never thrown away.
void keepLevelForTrial();
// The file initlevel reads: "custom/<chapter>/<n>.dat" or "chapters/<chapter>/<n>.dat".
std::string levelFilePath();
// Makes a level whose stored fields were just read the level in play: every
// step of initlevel after the file has been read. Its contents are taken over.
// fromFile: false for a trial run from the editor started again.
void beginLevel(LevelState& stored, bool fromFile = true);
void restartlevel();
// From the interlude into play: the level's background behind the rooms.
void enterPlay();
void finishlevel();
void levelmove();
void levelinput();
// The objective tests run while the player crosses a portal.
// True when the player must stay where it is (a mirror won, or "nomove").
bool mirrorTestBeforeCrossing(int room, int edge);
void objectiveTestsAfterCrossing();
// The objective met (explored, visited, a mirror walked into, the time
// survived): draws the winning frame when asked (visit and explore wins show
// the crossing) and finishes the level. The level tool's route player installs
// its own, to watch the game's own rules play out without a screen.
extern void (*objectiveWins)(bool showFrame);
// True for a level with no objective flag and a goal room (a page of text).
bool isTextOnlyArea();

// How many times each has taken effect since start-up. A driver of the level
// loop reads them to tell what a frame did (won, caught, reloaded).
struct LevelEvents {
    int starts = 0;
    int finishes = 0;
    int restarts = 0;
};
extern LevelEvents levelEvents;
