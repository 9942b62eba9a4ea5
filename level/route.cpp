/*
 * Parses route text line by line into steps of held-key bits and frame counts, and answers which
 * keys are held in a given frame by walking the steps. Text after # and the surrounding blanks are
 * cut before a line is read. Each remaining line must be one keys word and one count. Each count,
 * and the running total, are kept at or below INT_MAX/2.
 */
#include "level/route.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string trim(const std::string& s) {
    // Carriage returns are trimmed as well, so lines ending in CR LF read the same; an all-blank
    // line becomes empty.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool keyBit(const std::string& name, unsigned& bit) {
    if (name == "up") bit = HoldUp;
    else if (name == "down") bit = HoldDown;
    else if (name == "left") bit = HoldLeft;
    else if (name == "right") bit = HoldRight;
    else return false;
    return true;
}

// "up+left" or "wait": the keys held, each named once.
bool parseKeys(const std::string& word, unsigned& keys, std::string& why) {
    keys = 0;
    // wait is accepted only as the whole word; "wait+up" fails because keyBit does not know
    // "wait".
    if (word == "wait") return true;
    size_t at = 0;
    while (true) {
        size_t plus = word.find('+', at);
        // An empty name, from "up+", "+up" or "up++left", fails keyBit.
        std::string name = word.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
        unsigned bit;
        if (!keyBit(name, bit)) {
            why = "\"" + name + "\" is not a key: up, down, left, right joined by +, or wait";
            return false;
        }
        if (keys & bit) {
            why = "\"" + name + "\" is named twice";
            return false;
        }
        keys |= bit;
        if (plus == std::string::npos) return true;
        at = plus + 1;
    }
}

bool parseCount(const std::string& word, int& frames) {
    // Digits only: "-5", "+5" and " 5" are refused, while "007" reads as 7.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    long v = strtol(word.c_str(), nullptr, 10);
    // errno catches digit strings too long for long; the upper bound keeps sums of counts away
    // from int overflow.
    if (errno != 0 || v < 1 || v > INT_MAX / 2) return false;
    frames = (int)v;
    return true;
}

}  // namespace

int Route::frames() const {
    long long n = 0;
    for (const RouteStep& s : steps) n += s.frames;
    // Summed in long long and clamped, since steps need not have come through parseRoute.
    return n > INT_MAX ? INT_MAX : (int)n;
}

unsigned Route::keysAt(int frame) const {
    if (frame < 0) return 0;
    for (const RouteStep& s : steps) {
        // With steps up 45, wait 30, frame 50 passes the first step, becomes 5 in the second, and
        // gives no keys.
        if (frame < s.frames) return s.keys;
        frame -= s.frames;
    }
    return 0;
}

bool parseRoute(const std::string& text, Route& route, std::string& error) {
    route.steps.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    long long total = 0;
    while (std::getline(in, raw)) {
        ++number;
        // A # anywhere cuts the rest of the line; skipped lines still advance the line number.
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string keysWord, countWord, extra;
        // A missing count leaves countWord empty, which parseCount refuses; any third word fills
        // extra and is refused.
        words >> keysWord >> countWord >> extra;
        RouteStep step;
        step.line = number;
        // Rebuilt from the two words, so runs of spaces between them become one.
        step.text = keysWord + " " + countWord;
        std::string why;
        if (!parseKeys(keysWord, step.keys, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (!parseCount(countWord, step.frames) || !extra.empty()) {
            error = "line " + std::to_string(number) + ": \"" + line +
                    "\" is not KEYS FRAMES (a whole number of frames, 1 or more)";
            return false;
        }
        total += step.frames;
        // The running total is checked after each step, so the error names the first line that
        // overflows the route.
        if (total > INT_MAX / 2) {
            error = "line " + std::to_string(number) + ": the route is too long";
            return false;
        }
        route.steps.push_back(step);
    }
    return true;
}

bool readRoute(const std::string& path, Route& route, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot read the route file";
        return false;
    }
    std::ostringstream text;
    text << f.rdbuf();
    if (!parseRoute(text.str(), route, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string routePathFor(const std::string& sourcePath) {
    size_t dot = sourcePath.find_last_of('.');
    size_t slash = sourcePath.find_last_of('/');
    // A dot before the last slash belongs to a folder: "a.b/level" gives "a.b/level.route", while
    // "levels/1/3.lua" gives "levels/1/3.route".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sourcePath + ".route";
    return sourcePath.substr(0, dot) + ".route";
}
