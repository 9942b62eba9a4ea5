// One line shown at the foot of the screen for a few seconds: why a file could
// not be used, or what a key is waiting for. Also written to standard error,
// for a game started from a terminal.
#pragma once

#include <string>

// Shows line from now on for about four seconds, replacing any line shown.
void postNotice(const std::string& line);
// The line shown now, or "" when there is none.
const std::string& currentNotice();
// One frame has been drawn with the line: it fades after enough of them.
void noticeFrameDrawn();
void clearNotice();
