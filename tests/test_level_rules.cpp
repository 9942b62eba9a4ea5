// The rules every level is held to (lumenfold-level verify on level sources),
// each shown on a small level made to break it beside a twin that keeps it,
// and the route files and the play command they rest on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gamefolder.h"
#include "support/leveltool.h"
#include "tools/level/headlessplay.h"
#include "tools/level/playchecks.h"
#include "tools/level/timing.h"
#include "tools/level/wander.h"
#include "level/route.h"

namespace {

// Four hexagons: a, then b and c north of it in a row, d off a's north-west
// side. The player stands in a facing south, at a wall: Up walks into it,
// Down walks north. Dark rooms, on which every figure but the laser shows.
const char* const Rooms =
    "text = {'a test'}\n"
    "music = 3\n"
    "colours = {outline = {1, 1, 1}, background = {0, 0, 0},\n"
    "  unreachedOdd = {0.05, 0.05, 0.08}, unreachedEven = {0.05, 0.05, 0.08},\n"
    "  visitedOdd = {0.05, 0.08, 0.05}, visitedEven = {0.05, 0.08, 0.05}}\n"
    "local a = first(15)\n"
    "local b = room(a, 4, 15, 1)\n"
    "local c = room(b, 4, 15, 1)\n"
    "local d = room(a, 3, 15, 0)\n"
    "start{room = a, angle = -1.5707964}\n";

// To the goal room c: turn round, then walk north through b.
const char* const ToC = "left 52\nup 40\n";

class LevelRules : public ::testing::Test {
protected:
    TempGameFolder folder{configText(), false};
    // Writes <chapter>/<n>.lua (the rooms above and then `rest`) with its route.
    std::string level(const std::string& chapter, int n, const std::string& rest, const char* route) {
        const std::string base = chapter + "/" + std::to_string(n);
        folder.writeFile(base + ".lua", std::string(Rooms) + rest + "\n");
        if (route) folder.writeFile(base + ".route", route);
        return folder.path(base + ".lua");
    }
    static std::vector<std::string> linesWith(const std::string& output, const std::string& what) {
        std::vector<std::string> found;
        size_t at = 0;
        while (at < output.size()) {
            size_t end = output.find('\n', at);
            if (end == std::string::npos) end = output.size();
            std::string line = output.substr(at, end - at);
            if (line.find(what) != std::string::npos) found.push_back(line);
            at = end + 1;
        }
        return found;
    }
};

const struct RuleCase {
    const char* name;
    const char* breaking;      // the level's entities and objective, breaking the rule
    const char* route;
    const char* says;          // the problem it is reported with
    const char* keeping;       // its twin, keeping the rule (an intro where wandering wins it)
    const char* keepingRoute;
} Cases[] = {
    {"a chaser too slow to act",
     "entity(d, {type = 'mover', speed = 0.01})\nvisit{room = c}", ToC,
     "acts: room 3: the mover acts only closer than 0.010 (its speed)",
     "entity(d, {type = 'mover', speed = 0.05})\nvisit{room = c}", ToC},
    {"a doctor too slow to win that the route does not meet",
     "entity(a, {type = 'doctor', speed = 0.01, x = 0.5, y = 0.5})\n"
     "start{room = a, angle = -1.5707964, scale = 1}\nothergoal()", "down 40\n",
     "acts: room 0: the doctor acts only closer than 0.020 (twice its speed)",
     // the same doctor straight ahead: the route walks into it (an intro: it
     // follows a wandering player too)
     "entity(a, {type = 'doctor', speed = 0.01, x = 0, y = 0.5})\n"
     "start{room = a, angle = -1.5707964, scale = 1}\nothergoal()\nintro = true", "down 40\n"},
    {"a laser out of the route's way",
     "entity(d, {type = 'laser', speed = 0.05})\nvisit{room = c}", ToC,
     "acts: room 3: the laser is in a room the route never enters", nullptr, nullptr},
    {"a sentry standing outside its room",
     "entity(d, {type = 'sentry', speed = 0.05, x = 5})\nvisit{room = c}", ToC,
     "acts: room 3: the sentry stands outside its room", nullptr, nullptr},
    {"a level won standing still",
     "entity(a, {type = 'doctor', speed = 0.05, x = 0.5})\nothergoal()", "wait 30\n",
     "still: room 0: won by pressing nothing, at frame 9",
     "entity(d, {type = 'doctor', speed = 0.05})\nothergoal()\nintro = true", "right 35\nup 20\n"},
    {"a survival level survived standing still",
     "timer{seconds = 5}", "wait 150\n",
     "still: room 0: a player standing still survives the whole 5.0 s",
     "entity(a, {type = 'mover', speed = 0.05, x = 0.6})\ntimer{seconds = 5}", "down 40\nwait 110\n"},
    {"a level won holding Up",
     "start{room = a}\nvisit{room = b}", "up 15\n",
     "up: room 1: won by holding Up from the start, at frame 12",
     "start{room = a}\nvisit{room = b}\nintro = true", "up 15\n"},
    {"a red figure on a red room",
     "colours.unreachedOdd = {0.8, 0.1, 0.1}\nentity(b, {type = 'table'})\nvisit{room = c}", ToC,
     "readable: room 1: the table (1.00, 0.00, 0.00) on the room colour unreachedOdd (0.80, 0.10, 0.10) "
     "has contrast 1.41 (at least 3)",
     "entity(b, {type = 'table'})\nvisit{room = c}", ToC},
    {"a dark figure on a dark room",
     "entity(d, {type = 'laser', speed = 0.05, angle = 0})\nvisit{room = c}", ToC,
     "readable: room 3: the laser (0.00, 0.00, 0.00) on the room colour unreachedOdd (0.05, 0.05, 0.08) "
     "has contrast 1.08 (at least 3)",
     nullptr, nullptr},
    {"a door too narrow to see",
     "start{room = a, angle = -1.5707964, scale = 0.05}\nvisit{room = c}", "left 52\nup 10\n",
     "readable: room 0: edge 4 is a door the route passes, 12.0 pixels wide in a 640x480 window (at least 20)",
     "start{room = a, angle = -1.5707964, scale = 0.1}\nvisit{room = c}", "left 52\nup 20\n"},
    // e is a trapezoid whose long side (6) takes c's north side (1): past that
    // door the player is drawn a sixth the size, and e's north side (2) shows
    // 16 pixels wide, though it would show 96 at the start size.
    {"a door narrow only past a door that scales",
     "local e = room(c, 4, 14, 2)\nlocal f = room(e, 0, 15, 1)\n"
     "start{room = a, angle = -1.5707964, scale = 0.2}\nvisit{room = f}", "left 52\nup 120\n",
     "readable: room 4: edge 0 is a door the route passes, 16.0 pixels wide in a 640x480 window (at least 20)",
     "local e = room(c, 4, 14, 2)\nlocal f = room(e, 0, 15, 1)\n"
     "start{room = a, angle = -1.5707964, scale = 0.3}\nvisit{room = f}", "left 52\nup 120\n"},
    {"a mirror too narrow to see",
     "mirror(a, 0)\nstart{room = a, angle = -1.5707964, scale = 0.05}\nmirrorgoal{}", "left 17\nup 6\n",
     "readable: room 0: edge 0 is a mirror the route walks into, 12.0 pixels wide in a 640x480 window",
     "mirror(a, 0)\nstart{room = a, angle = -1.5707964, scale = 0.1}\nmirrorgoal{}\nintro = true", "left 17\nup 8\n"},
    {"a route that does not win",
     "visit{room = c}", "left 52\nup 10\n", "route: room 0: not won by the route's end at frame 62",
     "visit{room = c}", ToC},
    {"a route that is caught",
     "entity(b, {type = 'mover', speed = 0.05})\nvisit{room = c}", ToC, "route: room 1: caught at frame 71",
     nullptr, nullptr},
    {"a route timed to the frame past a turning beam",
     "entity(b, {type = 'sentry', speed = 0.1})\nvisit{room = c}", "wait 20\ndown 40\n",
     "timing: room 1: line 1 (wait 20) held 10 frames longer is caught at frame 48 (1.6 s)",
     // the same beam, passed in the middle of its gap
     "entity(b, {type = 'sentry', speed = 0.1})\nvisit{room = c}", "wait 10\ndown 40\n"},
    {"a route that walks out just ahead of a turning beam",
     "entity(b, {type = 'sentry', speed = 0.1, angle = 2})\nvisit{room = c}", "down 40\n",
     "timing: room 1: line 1 (down 40) begun 10 frames later is caught at frame 28 (0.9 s)",
     // the beam a quarter turn further round: a late start still clears it
     "entity(b, {type = 'sentry', speed = 0.1, angle = 1})\nvisit{room = c}", "down 40\n"},
    {"a level won by wandering", "explore{count = 1}", "down 20\n",
     "wander: 90.0% of 200 random walks of 60 s win (at most 50% on a chapter's first two puzzle levels)",
     "explore{count = 2}", "down 40\n"},
    {"a page of text with moves", "textonly()", "up 10\n",
     "route: a page of text is won by passing it: its route should hold no moves", "textonly()", "# none\n"},
    {"a level without a route", "visit{room = c}", nullptr, "route: ", nullptr, nullptr},
};

TEST_F(LevelRules, EachRuleFindsTheLevelMadeToBreakItAndPassesItsTwin) {
    for (const RuleCase& c : Cases) {
        ToolRun bad = runTool({"verify", level("bad", 0, c.breaking, c.route)});
        EXPECT_EQ(bad.status, 1) << c.name << "\n" << bad.output;
        EXPECT_NE(bad.output.find(c.says), std::string::npos) << c.name << "\n" << bad.output;
        folder.remove("bad");
        if (!c.keeping) continue;
        ToolRun good = runTool({"verify", level("good", 0, c.keeping, c.keepingRoute)});
        EXPECT_EQ(good.status, 0) << c.name << " (twin)\n" << good.output;
        folder.remove("good");
    }
}

TEST_F(LevelRules, AChapterHasOneIntroAndItsRoutesDoNotGetShorter) {
    // 0: the intro (4.5 s); 1: a page of text; 2: through to c (2.9 s, shorter);
    // 3: an intro again.
    const std::string first = level("ch", 0, "start{room = a}\nvisit{room = c}\nintro = true",
                                    "wait 100\nup 40\n");
    level("ch", 1, "textonly()", "");
    const std::string third = level("ch", 2, "visit{room = c}", ToC);
    const std::string fourth = level("ch", 3, "start{room = a}\nvisit{room = b}\nintro = true", "up 90\n");
    ToolRun r = runTool({"verify", folder.path("ch")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(linesWith(r.output, "intro:"),
              std::vector<std::string>{fourth + ": intro: a second intro level in the chapter (the first is " +
                                       first + ")"})
        << r.output;
    // The page of text between does not count: level 2 is held to level 0's time.
    EXPECT_EQ(linesWith(r.output, "shorter than"),
              (std::vector<std::string>{third + ": route: won in 2.9 s, shorter than the 4.5 s of " + first +
                                                " before it",
                                        fourth + ": route: won in 0.4 s, shorter than the 2.9 s of " + third +
                                                " before it"}))
        << r.output;

    // In the other order the routes grow and one intro is left.
    folder.remove("ch");
    level("ch", 0, "start{room = a}\nvisit{room = b}\nintro = true", "up 90\n");
    level("ch", 1, "textonly()", "");
    level("ch", 2, "visit{room = c}", ToC);
    ToolRun ok = runTool({"verify", folder.path("ch")});
    EXPECT_EQ(ok.status, 0) << ok.output;
}

TEST_F(LevelRules, WanderAllowsHalfOnAChaptersFirstTwoPuzzlesAndAQuarterAfter) {
    // 0: the intro; 1: a page of text; 2 to 4: the same puzzle, won by 34% of
    // the walks: within the half allowed the first two puzzles, over the
    // quarter allowed the third.
    level("ch", 0, "start{room = a}\nvisit{room = b}\nintro = true", "up 15\n");
    level("ch", 1, "textonly()", "");
    for (int n = 2; n <= 4; ++n) level("ch", n, "explore{count = 2}", "down 40\n");
    const std::string third = folder.path("ch/4.lua");
    const std::string says = "wander: 34.0% of 200 random walks of 60 s win (at most 25% after a chapter's first two "
                             "puzzle levels)";
    ToolRun all = runTool({"verify", folder.path("ch")});
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(linesWith(all.output, "wander:"), std::vector<std::string>{third + ": " + says}) << all.output;
    // Verified alone, a level still counts the puzzles before it in its folder.
    ToolRun alone = runTool({"verify", third});
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(linesWith(alone.output, "wander:"), std::vector<std::string>{third + ": " + says}) << alone.output;
    EXPECT_EQ(runTool({"verify", folder.path("ch/3.lua")}).status, 0);

    ToolRun table = runTool({"routes", folder.path("ch")});
    EXPECT_EQ(table.status, 0) << table.output;
    EXPECT_EQ(table.output,
              "| level | route (s) | rooms passed | wander wins (%) | at most (%) |\n|---|---:|---:|---:|---:|\n"
              "| ch/0 | 0.4 | 1 | intro | |\n"
              "| ch/1 | text page | | | |\n"
              "| ch/2 | 1.2 | 2 | 34.0 | 50 |\n"
              "| ch/3 | 1.2 | 2 | 34.0 | 50 |\n"
              "| ch/4 | 1.2 | 2 | 34.0 | 25 |\n");
}

TEST(Wander, WalksAreTheSameEveryRunAndDifferFromEachOther) {
    EXPECT_EQ(wanderKeys(7, WanderFrames), wanderKeys(7, WanderFrames));
    EXPECT_NE(wanderKeys(7, WanderFrames), wanderKeys(8, WanderFrames));
    const std::vector<unsigned> keys = wanderKeys(0, WanderFrames);
    ASSERT_EQ(keys.size(), (size_t)WanderFrames);
    int walking = 0;
    for (unsigned k : keys) {
        EXPECT_TRUE(k == HoldUp || k == HoldLeft || k == HoldRight) << k;
        walking += k == HoldUp;
    }
    EXPECT_GT(walking, WanderFrames / 4);  // walks are the longer stretches
    EXPECT_EQ(wanderLimit(0), 0.5f);
    EXPECT_EQ(wanderLimit(1), 0.5f);
    EXPECT_EQ(wanderLimit(2), 0.25f);
}

TEST(Timing, WaitsChangeAndMovesStartLateOrEarly) {
    Route r;
    std::string error;
    ASSERT_TRUE(parseRoute("left 30\nwait 6\nup 40\nright 3\n", r, error)) << error;
    const struct {
        size_t line;
        int change;
        bool shifted;
        std::vector<int> frames;
    } cases[] = {
        {1, 10, true, {30, 16, 40, 3}},
        {1, -10, true, {30, 40, 9}},        // a wait cut to nothing is left out; the end gets its frames
        {2, 10, true, {30, 6, 10, 40, 3}},  // a move begun late has a pause before it
        {3, 10, true, {30, 6, 40, 10, 3}},
        {2, -10, true, {30, 40, 9}},        // begun early: out of the wait before it
        {3, -10, true, {30, 40, 9}},        // ... however many moves lie between
        {0, 10, true, {10, 30, 6, 40, 3}},
        {0, -10, false, {}},                // nothing to start before the first frame
    };
    for (const auto& c : cases) {
        Route s;
        EXPECT_EQ(shiftedRoute(r, c.line, c.change, s), c.shifted) << "line " << c.line << " by " << c.change;
        if (!c.shifted) continue;
        std::vector<int> frames;
        for (const RouteStep& step : s.steps) frames.push_back(step.frames);
        EXPECT_EQ(frames, c.frames) << "line " << c.line << " by " << c.change;
        if (r.steps[c.line].keys != 0)  // a move keeps its keys and length
            EXPECT_EQ(s.frames() - r.frames(), c.change > 0 ? c.change : 0) << "line " << c.line;
    }
}

TEST(Contrast, IsTheWcagRatioOfRelativeLuminances) {
    const float black[3] = {0, 0, 0}, white[3] = {1, 1, 1}, red[3] = {1, 0, 0}, grey[3] = {0.5f, 0.5f, 0.5f};
    EXPECT_NEAR(contrastRatio(black, white), 21.0f, 1e-4f);
    EXPECT_NEAR(contrastRatio(white, black), 21.0f, 1e-4f);
    EXPECT_NEAR(contrastRatio(grey, grey), 1.0f, 1e-6f);
    EXPECT_NEAR(contrastRatio(red, black), 5.252f, 1e-3f);
    EXPECT_NEAR(contrastRatio(grey, white), 3.977f, 1e-3f);
}

TEST(RouteFiles, ReadKeysHeldForFramesWithCommentsAndBlankLines) {
    Route r;
    std::string error;
    ASSERT_TRUE(parseRoute("# a route\n\nup 45          # walk\nup+left 10\n  wait 30\ndown+right 1\n", r, error))
        << error;
    ASSERT_EQ(r.steps.size(), 4u);
    EXPECT_EQ(r.steps[0].keys, (unsigned)HoldUp);
    EXPECT_EQ(r.steps[0].frames, 45);
    EXPECT_EQ(r.steps[0].line, 3);
    EXPECT_EQ(r.steps[1].keys, (unsigned)(HoldUp | HoldLeft));
    EXPECT_EQ(r.steps[2].keys, 0u);
    EXPECT_EQ(r.steps[2].line, 5);
    EXPECT_EQ(r.steps[3].keys, (unsigned)(HoldDown | HoldRight));
    EXPECT_EQ(r.frames(), 86);
    ASSERT_TRUE(parseRoute("# only a comment\n", r, error));
    EXPECT_TRUE(r.steps.empty());
}

TEST(RouteFiles, NameTheLineTheyCannotRead) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"up 10\nfly 10\n", "line 2: \"fly\" is not a key"},
        {"up+up 3\n", "line 1: \"up\" is named twice"},
        {"up+ 3\n", "line 1: \"\" is not a key"},
        {"# x\nup\n", "line 2: \"up\" is not KEYS FRAMES"},
        {"up 0\n", "line 1: \"up 0\" is not KEYS FRAMES"},
        {"up -4\n", "is not KEYS FRAMES"},
        {"up 4.5\n", "is not KEYS FRAMES"},
        {"up 4 5\n", "is not KEYS FRAMES"},
        {"wait 99999999999\n", "is not KEYS FRAMES"},
        {"Up 4\n", "\"Up\" is not a key"},
    };
    for (const auto& c : cases) {
        Route r;
        std::string error;
        EXPECT_FALSE(parseRoute(c.text, r, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(LevelRules, PlayPrintsEachLinesEndAndTheOutcome) {
    const std::string won = level("won", 0, "visit{room = c}", ToC);
    ToolRun r = runTool({"play", won});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output,
              "line 1    left 52        frame 52     room 0   x   0.0000 y   0.0000  scale 0.2000 normal\n"
              "line 2    up 40          frame 88     room 2   x   0.0583 y  -0.8660  scale 0.2000 normal\n"
              "won at frame 88 (2.9 s), rooms passed 2\n"
              "(the last 4 frames of the route are not needed)\n");

    // The same level built into a file, with the route named.
    ASSERT_EQ(runTool({"build", won, folder.path("won.dat")}).status, 0);
    ToolRun fromFile = runTool({"play", folder.path("won.dat"), folder.path("won/0.route")});
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.output, r.output);

    const std::string caught = level("caught", 0, "entity(b, {type = 'mover', speed = 0.05})\nvisit{room = c}", ToC);
    ToolRun c = runTool({"play", caught});
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.output.find("\ncaught at frame 71 (2.4 s) in room 1\n"), std::string::npos) << c.output;

    ToolRun notWon = runTool({"play", level("short", 0, "visit{room = c}", "wait 5\n")});
    EXPECT_EQ(notWon.status, 1);
    EXPECT_NE(notWon.output.find("not won (after 5 frames, 0.2 s, in room 0)"), std::string::npos) << notWon.output;

    ToolRun page = runTool({"play", level("page", 0, "textonly()", "# no moves\n")});
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.output, "a page of text: passing it wins\nwon at frame 0 (0.0 s), rooms passed 0\n");

    ToolRun badRoute = runTool({"play", level("bad", 0, "visit{room = c}", "up 5\nsideways 3\n")});
    EXPECT_EQ(badRoute.status, 1);
    EXPECT_NE(badRoute.output.find("bad/0.route: line 2: \"sideways\" is not a key"), std::string::npos)
        << badRoute.output;

    EXPECT_EQ(runTool({"play"}).status, 2);
    EXPECT_EQ(runTool({"play", folder.path("won.dat")}).status, 2);  // a level file needs its route named
}

}  // namespace
