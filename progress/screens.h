// Intro, interlude, chapter-over screens and the fade.
#pragma once

#include <string>

bool draw_intro();
bool draw_finishchapter();
void interludeshow();
void interludemove();
void fadetoblack(bool fademusic);
// A word the next fade writes over its frames, saying why the level ended
// (the head-up display's "well done" and "caught"); that fade clears it.
void setFadeCaption(const std::string& word);
