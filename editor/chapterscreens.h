// The editor's chapter screens inside the title state (sub-states 5, 6, 7, 9).
#pragma once

void draw_editmode(bool enteredChapter, bool createdChapter);
void draw_editmodenochapter();
// Key events of sub-states 5 to 9 (the key is in event).
void editScreensKeyDown();
void editScreensKeyUp();

// The parts of draw_editmode, for callers that present the frame themselves.
void adjustListWindows(bool enteredChapter, bool createdChapter);
void drawEditScreen();
void drawNoChapterScreen();
