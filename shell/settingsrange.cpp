#include "shell/settingsrange.h"

#include <cstdio>

namespace {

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

namespace {

void volumeIntoRange(const char* key, float& v, std::vector<std::string>& said) {
    const std::string where = std::string("settings/config.txt: ") + key;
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
