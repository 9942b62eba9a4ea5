// The rules every shipped level is held to, checked by playing it headless
// with the game's own frame update (routeplay.h):
//   acts      every threat and every winning figure can take effect
//   still     pressing nothing never wins; a survival level is lost standing still
//   up        holding Up for 60 s does not win (unless the level is its chapter's intro)
//   readable  figures stand out from the rooms they are drawn on; doors passed are wide enough
//   route     the level's route wins it; a chapter's routes do not get shorter
//   timing    past a moving threat, the route still wins with any one line held
//             a third of a second longer or shorter (timing.h)
//   wander    random walks seldom win a puzzle level (wander.h)
// Each problem is one line: "<check>: room R: why" (or "<check>: why" when no
// room is to blame).
#pragma once

#include <string>
#include <vector>

#include "level/route.h"
#include "tools/level/routeplay.h"
#include "tools/level/wander.h"

// Holding Up or nothing is tried this long (or, standing still in a survival
// level, for its whole time).
constexpr int TryFrames = 60 * FramesPerSecond;
// The least contrast ratio between a figure and a room colour under it.
constexpr float LeastContrast = 3.0f;
// The narrowest door a route may pass, in pixels of a 640x480 window, and the
// pixels one room unit spans at scale 1 along the window's shorter axis (the
// view spans -1 to 1 across the window: half of 480).
constexpr float LeastDoorPixels = 20.0f;
constexpr float PixelsPerUnit = 240.0f;

struct LevelUnderCheck {
    const Route* route = nullptr;  // the level's route, when known
    bool intro = false;            // the source sets intro = true
    int puzzlesBefore = 0;         // puzzle levels before it in its chapter (not intros nor pages)
};

struct PlayCheckReport {
    std::vector<std::string> problems;
    bool textPage = false;
    bool routePlayed = false;
    RoutePlay route;  // the route's play, when it was played
    bool wandered = false;
    WanderTally wander;  // the random walks, when they were played
};

// Checks the level in memory, prepared for play. Every play starts from the
// level as it is now, which is put back at the end.
PlayCheckReport checkPlay(const LevelUnderCheck& in);

// WCAG contrast ratio of two RGB colours (components 0 to 1).
float contrastRatio(const float* a, const float* b);

// One checked level of a chapter, in the chapter's order.
struct ChapterLevel {
    std::string path;
    bool textPage = false;
    bool intro = false;
    bool routeWon = false;
    int routeFrames = 0;
};
// What holds across a chapter: at most one intro level, and puzzle levels'
// routes not shorter than the one before. Each problem starts with the path
// of the level at fault.
std::vector<std::string> checkChapter(const std::vector<ChapterLevel>& levels);
