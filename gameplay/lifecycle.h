// Starting, restarting, finishing and advancing a level.
#pragma once

// Loads level curlevel of curchapter and prepares it. Returns false, with the
// loader's message on standard error and the level in memory untouched, when
// the file cannot be used.
bool initlevel();
void restartlevel();
void finishlevel();
void levelmove();
void levelinput();
void countPortals();
// The objective tests run while the player crosses a portal.
bool mirrorTestBeforeCrossing(int room, int edge);
void objectiveTestsAfterCrossing();
// True for a level with no objective flag and a goal room (a page of text).
bool isTextOnlyArea();
