/*
 * Finds the shipped level files, loads one into the global level in play ready for drawing, and
 * records player positions along four straight walks from its start. walkViews works on whatever
 * level was last loaded and puts the player back afterwards.
 */
#include "support/shippedviews.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "gameplay/movement.h"
#include "level/mathstuff.h"
#include "level/readwrite.h"
#include "render/framebudget.h"
#include "render/hud.h"
#include "render/levelprep.h"

namespace fs = std::filesystem;

std::vector<ShippedLevel> shippedLevels() {
    std::vector<std::pair<std::pair<std::string, int>, std::string>> found;
    std::error_code ec;
    const fs::path chapters = fs::path(LUMENFOLD_CONTENT_DIR) / "chapters";
    // With the error code, a missing folder ends the loop at once, so an absent content folder
    // gives an empty list.
    for (const auto& ch : fs::directory_iterator(chapters, ec))
        for (const auto& f : fs::directory_iterator(ch.path(), ec))
            if (f.path().extension() == ".dat")
                found.push_back({{ch.path().filename().string(), std::stoi(f.path().stem().string())}, f.path().string()});
    // Pairs sort by chapter name and then by level number, so level 10 follows level 2.
    std::sort(found.begin(), found.end());
    std::vector<ShippedLevel> levels;
    for (const auto& f : found)
        levels.push_back({f.first.first + "/" + std::to_string(f.first.second), f.second});
    return levels;
}

bool loadLevelToLook(const std::string& path) {
    clearsizes();
    if (!loadLevelFile(path, level)) return false;
    prepareLevelForDrawing();
    hudLevelStarted();
    frameBudgetLevelStarted();
    level.params.visit = level.params.explore = level.params.mirror = false;
    return true;
}

namespace {

// One forward step as the level update takes it; a blocked step turns instead.
void walkStep() {
    PlayerPos& p = level.player;
    // The step shrinks with the player's scale: at scale 0.5 it is twice pspeed.
    const float dx = cosf(p.angle) * pspeed / p.scale, dy = sinf(p.angle) * pspeed / p.scale;
    const int room = p.room;
    const float x = p.x, y = p.y;
    if (CanMove(p.room, p.x + dx, p.y + dy)) {
        p.x += dx;
        p.y += dy;
    } else if (p.room == room && p.x == x && p.y == y) {
        p.angle += 2.0f;
    }
}

}  // namespace

std::vector<View> walkViews(int steps, int every) {
    std::vector<View> views;
    const PlayerPos start = level.player;
    views.push_back(View{"start", start});
    for (int h = 0; h < 4; ++h) {
        level.player = start;
        // Each walk restarts from the start, turned a further 90 degrees for each h.
        level.player.angle = start.angle + h * (float)Pi / 2;
        for (int s = 1; s <= steps; ++s) {
            walkStep();
            // With the defaults (240 steps, every 40) each heading gives six views, 25 in all
            // counting "start".
            if (s % every == 0) views.push_back(View{"h" + std::to_string(h * 90) + "s" + std::to_string(s), level.player});
        }
    }
    // Restores the player so that the next drawing starts from the level's start.
    level.player = start;
    return views;
}
