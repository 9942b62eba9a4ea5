// Playing the level in memory without a screen: the game's own frame update
// (levelmove, with CanMove, moveEntity and the objective tests inside it),
// with the wins and catches it leads to watched instead of acted on.
#pragma once

#include "level/route.h"

enum class FrameOutcome { Played, Caught, Won };

// While one lives, the level in memory is played as the game plays it (not
// editing, not paused, in play) and levelmove's catches and wins are recorded
// rather than restarting or finishing the level. Everything it changed is put
// back when it goes.
class HeadlessPlay {
public:
    HeadlessPlay();
    ~HeadlessPlay();
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // One frame of play with the given keys (HoldUp ... held, level/route.h):
    // what the game's frame update did. A catch counts over a win in the same
    // frame.
    FrameOutcome frame(unsigned keys);
    // True when the last frame's catch or win came from an entity's rule
    // (false for the objective's win).
    bool entityActed() const;

private:
    bool oldEdit, oldEnabled, oldPaused;
    int oldState;
    void (*oldCatches)();
    void (*oldWins)();
    void (*oldObjective)(bool);
};
