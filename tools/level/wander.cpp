#include "tools/level/wander.h"

#include <random>

#include "tools/level/headlessplay.h"
#include "tools/level/routeplay.h"

float wanderLimit(int puzzlesBefore) {
    return puzzlesBefore < 2 ? FirstPuzzlesWanderLimit : LaterPuzzlesWanderLimit;
}

std::vector<unsigned> wanderKeys(int walk, int frames) {
    // Raw draws of the generator only: its sequence is fixed by the standard,
    // unlike the library's distributions.
    std::mt19937 draw(WanderSeed + (unsigned)walk);
    std::vector<unsigned> keys;
    keys.reserve(frames);
    while ((int)keys.size() < frames) {
        unsigned held;
        int length;
        switch (draw() % 4) {
        case 0: case 1:  // a walk of a third of a second to three seconds
            held = HoldUp;
            length = 10 + (int)(draw() % 81);
            break;
        default:  // a turn of 0.3 to 2.4 radians, either way
            held = draw() % 2 ? HoldLeft : HoldRight;
            length = 5 + (int)(draw() % 36);
            break;
        }
        for (int k = 0; k < length && (int)keys.size() < frames; ++k) keys.push_back(held);
    }
    return keys;
}

WanderTally wanderLevel(int walks, int frames) {
    WanderTally tally;
    const LevelStart start;
    for (int w = 0; w < walks; ++w) {
        const std::vector<unsigned> keys = wanderKeys(w, frames);
        {
            HeadlessPlay play;
            for (unsigned held : keys) {
                const FrameOutcome o = play.frame(held);
                if (o == FrameOutcome::Played) continue;
                if (o == FrameOutcome::Won) ++tally.wins;
                else ++tally.catches;
                break;
            }
        }
        ++tally.walks;
        start.restore();
    }
    return tally;
}
