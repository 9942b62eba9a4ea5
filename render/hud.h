// The head-up display of play (the hud setting): the goal lines and the
// player's own sign in the top-left corner, away from the player at the
// centre of the window.
#pragma once

#include <string>
#include <vector>

// Remembers the level's explore count and the player's size as play begins,
// since play changes both: called at every level start and when the editor
// hands a level to play.
void hudLevelStarted();
// True while the display belongs on screen: the setting on, the game in play
// and the editor overlay off.
bool hudShown();
// The player has just walked into the goal room without meeting the goal:
// the display says what is missing for a few seconds.
void hudGoalRoomEntered();
// The lines the display shows for the level in play, goal first, each short
// enough for the window.
std::vector<std::string> hudLines();
// Draws them over the frame, when hudShown().
void drawHud();
// "paused", with the display on: at the foot of the window, clear of the
// view's centre.
void drawHudPaused();
