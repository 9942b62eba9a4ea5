#include "editor/chapterscreens.h"

// TODO(editor)
void draw_editmode(bool, bool) {}
void draw_editmodenochapter() {}
void editScreensKeyDown() {}
void editScreensKeyUp() {}
