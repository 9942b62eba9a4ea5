// Route files: a level's recorded solution, keys held for counts of frames.
//
//   # a comment; blank lines are ignored
//   up 45          hold Up for 45 frames
//   up+left 10     several keys at once: up, down, left, right joined by +
//   wait 30        no key for 30 frames
//
// Play runs 30 frames a second; the route starts at the first frame of play,
// after the level's text page has been passed. The game plays a shipped
// level's route to show how it is won; the level tool plays them headless.
#pragma once

#include <string>
#include <vector>

// The keys a route holds, as bits.
enum : unsigned { HoldUp = 1, HoldDown = 2, HoldLeft = 4, HoldRight = 8 };

struct RouteStep {
    unsigned keys = 0;  // HoldUp, HoldDown, HoldLeft, HoldRight
    int frames = 0;
    int line = 0;      // line number in the file, from 1
    std::string text;  // the line as written, comment and spaces trimmed
};

struct Route {
    std::vector<RouteStep> steps;
    int frames() const;  // all steps together
    // The keys held in frame `frame` of play (0 the first); none past the end.
    unsigned keysAt(int frame) const;
};

constexpr int FramesPerSecond = 30;

// Reads a route from text. On a line it cannot read returns false with error
// naming the line and what is wrong with it.
bool parseRoute(const std::string& text, Route& route, std::string& error);
// The same from a file; the error then starts with the file's path.
bool readRoute(const std::string& path, Route& route, std::string& error);

// The route file beside a level source: levels/<chapter>/<n>.route for <n>.lua.
std::string routePathFor(const std::string& sourcePath);
