// The frame budget (framebudget): a frame over it makes the following frames
// draw fewer room copies, the deepest first; cheap frames give them back.
// Absent, the game draws every copy, however slow its frames. The frame times
// here are told to the budget, not measured: what a real frame costs is the
// benchmark's business (bench_renderer, levelshow_budget25).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include <GL/gl.h>

#include "level/levelstructs.h"
#include "render/copyplan.h"
#include "render/framebudget.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "render/view.h"
#include "shell/config.h"
#include "shell/settingsrange.h"
#include "support/gamefolder.h"
#include "support/renderlevels.h"
#include "support/syntheticlevels.h"

namespace {

class FrameBudget : public ::testing::Test {
protected:
    void SetUp() override {
        if (!openTestWindowSized(640, 480)) GTEST_SKIP() << "no display";
    }
    void TearDown() override {
        setFrameBudget(0);
        MAXDEPTH = 500;
    }
};

// The diamond glued to itself across both pairs of sides, faded as a new
// level is, at the given maxdepth: thousands of copies.
void selfGluedDiamond(float maxdepth) {
    for (const SyntheticLevel& l : syntheticLevels())
        if (std::string(l.name) == "selfglued") l.build();
    gameColours();
    finishFixtureLevel();
    MAXDEPTH = maxdepth;
    MAXREALDEPTH = 30;
}

uint64_t frame() {
    levelshow();
    glFinish();
    return frameHash(readBackBuffer(640, 480));
}

// The frame tests/test_render_frames.cpp pins for this level at maxdepth 2000,
// as the renderer drew it before there was a frame budget.
const uint64_t SELFGLUED_2000 = 0x61718309daf99291ull;

TEST_F(FrameBudget, AbsentTheFrameIsTheOneAlwaysDrawnHoweverSlow) {
    TempGameFolder folder(configText(), false);
    {
        ScopedChdir cd(folder.root);
        load_config_vars();
    }
    float budget = getframebudget();
    EXPECT_TRUE(bringFrameBudgetIntoRange(budget).empty());
    setFrameBudget(budget);
    EXPECT_EQ(frameBudgetMs(), 0);
    selfGluedDiamond(2000);
    frameBudgetLevelStarted();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(frame(), SELFGLUED_2000) << i;
        EXPECT_EQ(roomsCutLastFrame, 0);
        EXPECT_EQ(roomsDrawnLastFrame, 4373);
        frameDrawn(5000);  // far over any budget
    }
    EXPECT_TRUE(std::isinf(frameWorkLimit()));
}

TEST_F(FrameBudget, SlowFramesCutCopiesAndCheapFramesGiveThemBack) {
    setFrameBudget(25);
    selfGluedDiamond(2000);
    frameBudgetLevelStarted();
    // The first frame of a level already keeps to what the budget holds here.
    frame();
    const long first = roomsDrawnLastFrame;
    EXPECT_GT(roomsCutLastFrame, 0);
    EXPECT_LT(first, 4373);

    // One frame a little over the budget is let pass; a second one cuts.
    frameDrawn(30);
    frame();
    EXPECT_EQ(roomsDrawnLastFrame, first);
    frameDrawn(30);
    frame();
    const long second = roomsDrawnLastFrame;
    EXPECT_LT(second, first);

    // Twice over the budget at once: the next frame draws about half the work.
    frameDrawn(5);
    frameBudgetLevelStarted();
    frame();
    frameDrawn(50);
    frame();
    const long cut = roomsDrawnLastFrame;
    EXPECT_LT(cut, second);
    EXPECT_GT(cut, 1);

    // Between the cheap share and the budget nothing changes, frame after frame.
    for (int i = 0; i < 5; ++i) {
        frameDrawn(20);
        frame();
        EXPECT_EQ(roomsDrawnLastFrame, cut) << i;
    }

    // Cheap frames give the copies back, a quarter more work at a time, until
    // none is cut and the frame is the one drawn without a budget.
    long before = cut;
    int frames = 0;
    for (; frames < 100 && roomsCutLastFrame > 0; ++frames) {
        frameDrawn(5);
        frame();
        EXPECT_GE(roomsDrawnLastFrame, before) << frames;
        before = roomsDrawnLastFrame;
    }
    EXPECT_EQ(roomsCutLastFrame, 0);
    EXPECT_EQ(roomsDrawnLastFrame, 4373);
    EXPECT_EQ(frame(), SELFGLUED_2000);

    // A new level starts from the limit a frame of the budget holds here.
    frameDrawn(500);
    frame();
    EXPECT_LT(roomsDrawnLastFrame, cut);
    frameBudgetLevelStarted();
    frame();
    EXPECT_EQ(roomsDrawnLastFrame, first);

    // However slow the frames stay (a busy machine), the cut stops at a
    // quarter of the level's first limit: the view never shrinks to nothing.
    const double startLimit = frameWorkLimit();
    for (int i = 0; i < 20; ++i) {
        frameDrawn(1000);
        frame();
    }
    const long floorRooms = roomsDrawnLastFrame;
    EXPECT_DOUBLE_EQ(frameWorkLimit(), startLimit / 4);
    EXPECT_GT(floorRooms, first / 8);
    frameDrawn(1000);
    frame();
    EXPECT_EQ(roomsDrawnLastFrame, floorRooms);
}

TEST_F(FrameBudget, NeverBindsWhereFramesKeepToIt) {
    setFrameBudget(25);
    sampleFixtureLevel();
    const uint64_t unbudgeted = [] {
        setFrameBudget(0);
        const uint64_t h = frame();
        setFrameBudget(25);
        return h;
    }();
    frameBudgetLevelStarted();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(frame(), unbudgeted) << i;
        EXPECT_EQ(roomsCutLastFrame, 0);
        frameDrawn(i % 2 ? 24 : 2);
    }
}

// What the limit leaves out: every copy of the levels of the recursion before
// the one it cuts, none beyond it, and in that one the copies with the least
// budget.
TEST_F(FrameBudget, TheDeepestCopiesGoFirst) {
    selfGluedDiamond(5000);
    CopyPlan all, cut;
    planCopies(all, 640, 480, INFINITY);
    ASSERT_GT(all.levelStart.size(), 4u);
    for (double limit : {10.0, 100.0, 1000.0, all.work / 2}) {
        planCopies(cut, 640, 480, limit);
        EXPECT_LE(cut.work, limit);
        ASSERT_GT(cut.dropped, 0) << limit;
        const size_t last = cut.levelStart.size() - 1;
        for (size_t d = 0; d < last; ++d) EXPECT_EQ(cut.levelStart[d], all.levelStart[d]) << limit;
        // The level cut was laid out whole, then cut.
        EXPECT_EQ(cut.levelEnd(last) - cut.levelStart[last], all.levelEnd(last) - all.levelStart[last]) << limit;
        float leastKept = INFINITY, mostDropped = -INFINITY;
        for (int i = cut.levelStart[last]; i < (int)cut.copies.size(); ++i) {
            const RoomCopy& c = cut.copies[i];
            EXPECT_EQ(c.children, 0);
            if (c.dropped)
                mostDropped = std::max(mostDropped, c.budget);
            else
                leastKept = std::min(leastKept, c.budget);
        }
        EXPECT_LE(mostDropped, leastKept) << limit;
    }
}

}  // namespace
