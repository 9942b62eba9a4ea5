/*
 * Checks the window, depth, volume and frame-budget settings against the limits in
 * settingsrange.h, pins each value out of range to a usable one, and returns one message per
 * change for the caller to show. Every test is written so that NaN fails it. Limits and chosen
 * values print through number, the values as read through decimal.
 */
#include "shell/settingsrange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Rounds to a whole number: 2000.4 prints as "2000".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// A volume as it was written: fractions kept (-0.5 must not read as "-0").
std::string decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// Allows floor(2000 * 640 * 480 / pixels), capped at 2000: at 1920 by 1080 that is floor(614400000
// / 2073600) = 296.
float maxDrawBudget(int width, int height) {
    const double pixels = (double)width * height;
    // No area, from a side of 0 or below, skips the division and allows the full MAX_DRAW_BUDGET.
    if (!(pixels > 0)) return MAX_DRAW_BUDGET;
    return (float)std::min((double)MAX_DRAW_BUDGET, std::floor(MAX_DRAW_BUDGET_PIXELS / pixels));
}

std::vector<std::string> bringIntoRange(WindowSettings& s) {
    std::vector<std::string> said;
    const std::string file = "settings/config.txt: ";
    // A side must lie in 1..4096.
    auto side = [](int v) { return v >= 1 && v <= MAX_WINDOW_SIDE; };
    // Either side out replaces both, so 5000 by 480 becomes 640 by 480.
    if (!side(s.width) || !side(s.height)) {
        said.push_back(file + "a " + std::to_string(s.width) + " by " + std::to_string(s.height) +
                       " window is out of range (1 to " + std::to_string(MAX_WINDOW_SIDE) +
                       " each); using " + std::to_string(FALLBACK_WIDTH) + " by " +
                       std::to_string(FALLBACK_HEIGHT));
        s.width = FALLBACK_WIDTH;
        s.height = FALLBACK_HEIGHT;
    }
    // NaN cannot come from the settings file (it reads as 0) but fails both tests.
    const float most = maxDrawBudget(s.width, s.height);
    // The limit comes from the window after any fallback, so a replaced size is checked at 640 by
    // 480: maxdepth 2500 becomes 2000 there.
    if (!(s.maxdepth >= 0 && s.maxdepth <= most)) {
        // Above the limit pins to it; below 0, and NaN, give 0.
        float to = s.maxdepth > most ? most : 0;
        said.push_back(file + "maxdepth " + number(s.maxdepth) + " is out of range (0 to " + number(most) +
                       " at " + std::to_string(s.width) + " by " + std::to_string(s.height) + "); using " +
                       number(to));
        s.maxdepth = to;
    }
    // No upper bound is applied here; NaN fails the test too and becomes 0.
    if (!(s.maxrealdepth >= 0)) {
        said.push_back(file + "maxrealdepth " + number(s.maxrealdepth) + " is below 0; using 0");
        s.maxrealdepth = 0;
    }
    return said;
}

namespace {

void volumeIntoRange(const char* key, float& v, std::vector<std::string>& said) {
    const std::string where = std::string("settings/config.txt: ") + key;
    // True only for NaN, which globalVolume gives for a value that is not a number.
    if (v != v) {
        said.push_back(where + " is not a number; using " + number(MAX_VOLUME_SETTING));
        v = MAX_VOLUME_SETTING;
    } else if (v < 0 || v > MAX_VOLUME_SETTING) {
        float to = v < 0 ? 0 : MAX_VOLUME_SETTING;
        said.push_back(where + " " + decimal(v) + " is out of range (0 to " + number(MAX_VOLUME_SETTING) +
                       "); using " + number(to));
        v = to;
    }
}

}  // namespace

std::vector<std::string> bringVolumesIntoRange(VolumeSettings& s) {
    std::vector<std::string> said;
    volumeIntoRange("musicvolume", s.music, said);
    volumeIntoRange("soundvolume", s.sound, said);
    return said;
}

std::vector<std::string> bringFrameBudgetIntoRange(float& ms) {
    std::vector<std::string> said;
    const std::string where = "settings/config.txt: framebudget";
    // NaN becomes 0, no budget, like an absent key.
    if (ms != ms) {
        said.push_back(where + " is not a number of milliseconds; using none");
        ms = 0;
    } else if (ms != 0 && (ms < MIN_FRAME_BUDGET || ms > MAX_FRAME_BUDGET)) {
        const float to = ms < MIN_FRAME_BUDGET ? MIN_FRAME_BUDGET : MAX_FRAME_BUDGET;
        said.push_back(where + " " + decimal(ms) + " is out of range (" + number(MIN_FRAME_BUDGET) + " to " +
                       number(MAX_FRAME_BUDGET) + " milliseconds); using " + number(to));
        ms = to;
    }
    return said;
}
