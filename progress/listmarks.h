// The marks the title's lists carry with the head-up display on: a tick on a
// level done, a page on a level that is a page of story, and arrows where a
// list goes on beyond its window.
#pragma once

#include <string>

// True when level n of the chapter is a page of text. Files are read once per
// chapter and remembered; a file that cannot be read counts as no page.
bool isStoryPage(bool custom, const std::string& chapter, int n);
// Forgets what was read (the editor may have changed a chapter).
void forgetStoryPages();

// Each drawn with its centre at (x, y) in window units, in the current colour.
void drawDoneMark(float x, float y);
void drawStoryMark(float x, float y);
void drawScrollArrow(float x, float y, bool up);
