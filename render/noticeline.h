// Draws the notice line (shell/notice.h) at the foot of the window, over
// whatever the frame has drawn, and counts the frame.
#pragma once

void drawNotice();
