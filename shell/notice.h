// One line shown at the foot of the screen for a few seconds: why a file could
// not be used, or what a key is waiting for. Also written to standard error,
// for a game started from a terminal.
//
// A reason that holds for the whole run (nothing this run does can be saved)
// is a standing line instead: shown whenever no passing line is, for good.
#pragma once

#include <string>

// Shows line from now on for about four seconds, replacing any line shown.
void postNotice(const std::string& line);
// Shows line, after any passing line, until the end of the run (or the next
// standing line).
void setStandingNotice(const std::string& line);
// The line shown now, or "" when there is none.
const std::string& currentNotice();
// One frame has been drawn with the line: a passing line fades after enough of them.
void noticeFrameDrawn();
// Drops the passing line and the standing one.
void clearNotice();
