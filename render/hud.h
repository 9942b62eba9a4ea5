// The head-up display of play (the hud setting): the goal line and the
// player's own sign in the top-left corner, away from the player at the
// centre of the window.
#pragma once

#include <string>
#include <vector>

// Remembers the level's explore count as play begins, since play counts it
// down: called at every level start and when the editor hands a level to play.
void hudLevelStarted();
// True while the display belongs on screen: the setting on, the game in play
// and the editor overlay off.
bool hudShown();
// The lines the display shows for the level in play, goal first.
std::vector<std::string> hudLines();
// Draws them over the frame, when hudShown().
void drawHud();
