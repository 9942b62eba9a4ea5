#include "render/framebudget.h"

#include <algorithm>
#include <cmath>

namespace {

float budgetMs = 0;

// The work (copyWork) a level's first frames may lay out, per millisecond of
// budget: what one unit costs on Mesa's software renderer at 640 by 480, some
// 7 microseconds, with a fifth of the budget left for the frame's fixed
// costs. 25 ms gives 2,857 units; the costliest view of a shipped level needs
// about half of that, so the limit never binds there.
const double FIRST_WORK_PER_MS = 0.8 / 0.007;
// The share of the budget a frame over it is cut back to.
const double AIM = 0.8;
// One frame a little over the budget is let pass (a busy machine makes single
// frames late now and then); a second one in a row, or one this far over,
// cuts.
const double FAR_OVER = 1.5;
// A frame that took less than this share of the budget gives copies back,
// a quarter more work at a time: between the two shares the limit stands
// still, so the copies at the edge of the cut are not drawn one frame and
// left out the next.
const double CHEAP = 0.6;
const double GIVE_BACK = 1.25;
// The limit is never cut below this share of the level's first one. A frame
// slow for reasons the copies do not cause (a machine busy with other work)
// would otherwise cut down to the player's own room and, never getting cheap,
// never give anything back.
const double FLOOR_SHARE = 0.25;

double limit = INFINITY;
double workLastFrame = 0;
bool cutLastFrame = false;
int overInARow = 0;

}  // namespace

void setFrameBudget(float ms) {
    budgetMs = ms > 0 ? ms : 0;
    frameBudgetLevelStarted();
}

float frameBudgetMs() { return budgetMs; }

void frameBudgetLevelStarted() {
    limit = budgetMs > 0 ? budgetMs * FIRST_WORK_PER_MS : INFINITY;
    workLastFrame = 0;
    cutLastFrame = false;
    overInARow = 0;
}

double frameWorkLimit() { return limit; }

void frameLaidOut(double work, bool cut) {
    workLastFrame = work;
    cutLastFrame = cut;
}

void frameDrawn(double ms) {
    if (budgetMs <= 0 || !(workLastFrame > 0) || !(ms > 0)) return;
    overInARow = ms > budgetMs ? overInARow + 1 : 0;
    if (overInARow >= 2 || ms > budgetMs * FAR_OVER)
        limit = std::max(workLastFrame * budgetMs * AIM / ms, budgetMs * FIRST_WORK_PER_MS * FLOOR_SHARE);
    else if (cutLastFrame && ms < budgetMs * CHEAP)
        limit *= std::min(GIVE_BACK, budgetMs * AIM / ms);
}
