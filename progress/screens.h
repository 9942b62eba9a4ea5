// Intro, interlude, chapter-over screens and the fade.
#pragma once

bool draw_intro();
bool draw_finishchapter();
void interludeshow();
void interludemove();
void fadetoblack(bool fademusic);
