#include "shell/settingsrange.h"

#include <cstdio>

namespace {

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

}  // namespace

std::vector<std::string> bringIntoRange(WindowSettings& s) {
    std::vector<std::string> said;
    const std::string file = "settings/config.txt: ";
    auto side = [](int v) { return v >= 1 && v <= MAX_WINDOW_SIDE; };
    if (!side(s.width) || !side(s.height)) {
        said.push_back(file + "a " + std::to_string(s.width) + " by " + std::to_string(s.height) +
                       " window is out of range (1 to " + std::to_string(MAX_WINDOW_SIDE) +
                       " each); using " + std::to_string(FALLBACK_WIDTH) + " by " +
                       std::to_string(FALLBACK_HEIGHT));
        s.width = FALLBACK_WIDTH;
        s.height = FALLBACK_HEIGHT;
    }
    // NaN cannot come from the settings file (it reads as 0) but fails both tests.
    if (!(s.maxdepth >= 0 && s.maxdepth <= MAX_DRAW_BUDGET)) {
        float to = s.maxdepth > MAX_DRAW_BUDGET ? MAX_DRAW_BUDGET : 0;
        said.push_back(file + "maxdepth " + number(s.maxdepth) + " is out of range (0 to " +
                       number(MAX_DRAW_BUDGET) + "); using " + number(to));
        s.maxdepth = to;
    }
    if (!(s.maxrealdepth >= 0)) {
        said.push_back(file + "maxrealdepth " + number(s.maxrealdepth) + " is below 0; using 0");
        s.maxrealdepth = 0;
    }
    return said;
}
