// Level routes: the level tool's headless play ends where the real game ends;
// every shipped level's route wins it in the real game and the level keeps the
// rules, with the settings absent and under the shipped settings; README's
// table of routes is the tool's.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <boost/filesystem.hpp>

#include "gameplay/movement.h"
#include "level/readwrite.h"
#include "shell/playstate.h"
#include "support/leveltool.h"
#include "support/scripted.h"
#include "tools/level/headlessplay.h"
#include "tools/level/levelinput.h"
#include "tools/level/playsettings.h"
#include "level/route.h"
#include "tools/level/routeplay.h"

namespace {

const std::string Source = LUMENFOLD_SOURCE_DIR;

// The keys of the route driver and the test driver are the same bits.
static_assert(unsigned(HoldUp) == KeyUp && unsigned(HoldDown) == KeyDown && unsigned(HoldLeft) == KeyLeft &&
                  unsigned(HoldRight) == KeyRight,
              "route keys are the driver's keys");

// How a play of a route ended: the frame of the first win or catch (0 for a
// page of text won on its page), or none.
struct Ending {
    bool won = false, caught = false;
    int frame = -1;
};

Ending headless(const std::string& file, const Route& route) {
    std::string error;
    Ending e;
    if (!loadLevelForPlay(file, error)) {
        ADD_FAILURE() << file << ": " << error;
        return e;
    }
    RoutePlay p = playRoute(route);
    e.won = p.outcome == RouteOutcome::Won;
    e.caught = p.outcome == RouteOutcome::Caught;
    if (e.won || e.caught) e.frame = p.frame;
    return e;
}

// The route played by the real game's level loop on level n of a chapter in
// the test's game folder: Space on the text page, then each line's keys.
Ending inTheGame(ScriptedPlay& play, const std::string& chapter, int n, bool custom, const Route& route) {
    Ending e;
    if (!play.startChapter(chapter, n + 1, n, custom)) {
        ADD_FAILURE() << chapter << " " << n << " does not start";
        return e;
    }
    const size_t before = play.records.size();
    const int finishes = play.finishes(), restarts = play.restarts();
    play.continueInterlude();
    if (play.finishes() > finishes) {  // a page of text
        e.won = true;
        e.frame = 0;
        return e;
    }
    for (const RouteStep& s : route.steps) play.hold(s.keys, s.frames);
    for (size_t i = before; i < play.records.size(); ++i) {
        const FrameRecord& r = play.records[i];
        if (r.finishes > finishes || r.restarts > restarts) {
            e.won = r.finishes > finishes;
            e.caught = r.restarts > restarts;
            e.frame = (int)(i - before) + 1;
            break;
        }
    }
    return e;
}

class RoutePlayback : public PlayTest {};

// Sources of the fixture levels: the rooms of the rules tests (a, b, c north
// in a row, d off a's north-west side; the player in a facing south).
const char* const Rooms =
    "text = {'a test'}\nmusic = 3\n"
    "local a = first(15)\nlocal b = room(a, 4, 15, 1)\nlocal c = room(b, 4, 15, 1)\n"
    "local d = room(a, 3, 15, 0)\nstart{room = a, angle = -1.5707964}\n";

TEST_F(RoutePlayback, EndsOnTheFrameTheGameEndsOn) {
    const struct {
        const char* name;
        const char* level;
        const char* route;
        bool won;
    } cases[] = {
        {"visit", "visit{room = c}", "left 52\nup 40\n", true},
        {"explore", "explore{count = 2}", "down 40\n", true},
        {"mirror", "mirror(c, 4)\nmirrorgoal{}", "down 70\n", true},
        {"timer", "entity(a, {type = 'mover', speed = 0.05, x = 0.5})\ntimer{seconds = 5}", "down 40\nwait 110\n", true},
        {"doctor", "entity(d, {type = 'doctor', speed = 0.05})\nothergoal()", "right 35\nup 20\n", true},
        {"flower", "entity(b, {type = 'endflower'})\nstart{room = a, angle = -1.5707964, scale = 0.7}\nothergoal()",
         "down 50\n", true},
        {"mover", "entity(b, {type = 'mover', speed = 0.05})\nvisit{room = c}", "left 52\nup 40\n", false},
        {"sentry", "entity(b, {type = 'sentry', speed = 0.05})\nvisit{room = c}", "down 40\n", false},
        {"laser", "entity(b, {type = 'laser', speed = 0.05})\nvisit{room = c}", "down 40\n", false},
        {"text page", "textonly()", "", true},
    };
    for (const auto& c : cases) {
        const std::string src = folder.folder.path(std::string("src/") + c.name + ".lua");
        folder.folder.writeFile(std::string("src/") + c.name + ".lua", std::string(Rooms) + c.level + "\n");
        folder.folder.addChapter("routes", true);
        const std::string dat = folder.folder.path("custom/routes/0.dat");
        ToolRun b = runTool({"build", src, dat});
        ASSERT_EQ(b.status, 0) << c.name << "\n" << b.output;
        Route route;
        std::string error;
        ASSERT_TRUE(parseRoute(c.route, route, error)) << error;

        const Ending tool = headless(dat, route);
        EXPECT_EQ(tool.won, c.won) << c.name;
        EXPECT_EQ(tool.caught, !c.won) << c.name;
        const Ending game = inTheGame(play, "routes", 0, true, route);
        EXPECT_EQ(game.won, tool.won) << c.name;
        EXPECT_EQ(game.caught, tool.caught) << c.name;
        EXPECT_EQ(game.frame, tool.frame) << c.name;
    }
}

// A slanted walk from a's middle: into a's upper right wall, along it and
// through the door above, then the same in b into c, the goal. Only sliding
// along the walls gets there; the tool plays under the settings it is given,
// as the game does.
TEST_F(RoutePlayback, PlaysUnderTheSettingsItIsGiven) {
    folder.folder.writeFile("src/slant.lua", std::string(Rooms) + "visit{room = c}\n");
    folder.folder.writeFile("src/slant.route", "left 40\nup 200\n");
    folder.folder.writeFile("slide.txt", "wallslide = true\n");
    const std::string src = folder.folder.path("src/slant.lua"), slide = folder.folder.path("slide.txt");

    ToolRun absent = runTool({"play", src});
    EXPECT_EQ(absent.status, 1) << absent.output;
    EXPECT_NE(absent.output.find("not won"), std::string::npos) << absent.output;
    ToolRun sliding = runTool({"play", src, "--config", slide});
    EXPECT_EQ(sliding.status, 0) << sliding.output;
    EXPECT_NE(sliding.output.find("won at frame"), std::string::npos) << sliding.output;

    // The game under the same setting wins on the same frame.
    folder.folder.addChapter("routes", true);
    const std::string dat = folder.folder.path("custom/routes/0.dat");
    ASSERT_EQ(runTool({"build", src, dat}).status, 0);
    Route route;
    std::string error;
    ASSERT_TRUE(readRoute(routePathFor(src), route, error)) << error;
    ASSERT_TRUE(playUnderSettings(slide, error)) << error;
    const Ending tool = headless(dat, route), game = inTheGame(play, "routes", 0, true, route);
    playWithoutSettings();
    EXPECT_TRUE(tool.won);
    EXPECT_TRUE(game.won);
    EXPECT_EQ(game.frame, tool.frame);

    // Settings it cannot use are a wrong command line, said as such.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"play", src, "--config", folder.folder.path("missing.txt")},
          std::vector<std::string>{"play", src, "--config"},
          std::vector<std::string>{"verify", "--config", folder.folder.path("missing.txt"), src}}) {
        ToolRun bad = runTool(args);
        EXPECT_EQ(bad.status, 2) << bad.output;
        EXPECT_TRUE(bad.output.find("cannot load the settings") != std::string::npos ||
                    bad.output.find("--config needs a settings file") != std::string::npos)
            << bad.output;
    }
}

// ---- the shipped levels ----


struct ShippedLevel {
    std::string chapter;
    int number;
    std::string source() const { return Source + "/levels/" + chapter + "/" + std::to_string(number) + ".lua"; }
};

void PrintTo(const ShippedLevel& l, std::ostream* os) { *os << l.chapter << "/" << l.number; }

std::vector<ShippedLevel> shippedLevels() {
    namespace fs = boost::filesystem;
    std::vector<ShippedLevel> found;
    boost::system::error_code ec;
    for (fs::directory_iterator c(Source + "/levels", ec), end; !ec && c != end; c.increment(ec)) {
        if (!fs::is_directory(c->path())) continue;
        for (fs::directory_iterator f(c->path(), ec); !ec && f != end; f.increment(ec)) {
            const std::string stem = f->path().stem().string();
            if (f->path().extension() == ".lua" && !stem.empty() &&
                stem.find_first_not_of("0123456789") == std::string::npos)
                found.push_back({c->path().filename().string(), std::stoi(stem)});
        }
    }
    std::sort(found.begin(), found.end(), [](const ShippedLevel& a, const ShippedLevel& b) {
        return a.chapter != b.chapter ? a.chapter < b.chapter : a.number < b.number;
    });
    return found;
}

std::string testName(const ::testing::TestParamInfo<ShippedLevel>& info) {
    std::string n = info.param.chapter + "_" + std::to_string(info.param.number);
    for (char& c : n)
        if (!isalnum((unsigned char)c)) c = '_';
    return n;
}

// Standard error of a verify run: its problems, one a line.
std::string problemsOf(const std::vector<std::string>& args) { return runToolStderr(args).output; }

// Every level is played with the settings absent (the game as first made)
// and under the shipped settings file, which turns on what changes play.
enum class Settings { Absent, Shipped };
const std::string ShippedSettings = Source + "/data/settings/config.txt";

using LevelUnderSettings = std::tuple<ShippedLevel, Settings>;

std::string testNameUnder(const ::testing::TestParamInfo<LevelUnderSettings>& info) {
    return testName({std::get<0>(info.param), info.index}) +
           (std::get<1>(info.param) == Settings::Shipped ? "_shipped_settings" : "_settings_absent");
}

class ShippedLevelKeepsTheRules : public ::testing::TestWithParam<LevelUnderSettings> {
protected:
    ~ShippedLevelKeepsTheRules() override { playWithoutSettings(); }
    PlayFolder folder;
};

TEST_P(ShippedLevelKeepsTheRules, AndItsRouteWinsItInTheGame) {
    resetPlayGlobals();
    const ShippedLevel& l = std::get<0>(GetParam());
    const bool shipped = std::get<1>(GetParam()) == Settings::Shipped;
    const std::string name = l.chapter + "/" + std::to_string(l.number);
    std::string error;
    // The tool and the game below play under the same settings.
    if (shipped)
        ASSERT_TRUE(playUnderSettings(ShippedSettings, error)) << error;
    else
        playWithoutSettings();
    std::vector<std::string> verify{"verify", l.source()};
    if (shipped) verify.insert(verify.begin() + 1, {"--config", ShippedSettings});
    // Every check holds, the wander and timing ones included, both ways.
    const std::string problems = problemsOf(verify);
    Route route;
    const bool haveRoute = readRoute(routePathFor(l.source()), route, error);
    EXPECT_EQ(problems, "");
    ASSERT_TRUE(haveRoute) << error;

    // The route in the real game, on the level file the build made.
    const std::string rel = "chapters/" + l.chapter + "/" + std::to_string(l.number) + ".dat";
    folder.folder.copyFile(std::string(LUMENFOLD_CONTENT_DIR) + "/" + rel, rel);
    const Ending tool = headless(folder.folder.path(rel), route);
    ScriptedPlay play;
    const Ending game = inTheGame(play, l.chapter, l.number, false, route);
    EXPECT_TRUE(game.won);
    EXPECT_FALSE(game.caught);
    EXPECT_EQ(play.restarts(), 0);
    EXPECT_EQ(game.frame, tool.frame);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelKeepsTheRules,
                         ::testing::Combine(::testing::ValuesIn(shippedLevels()),
                                            ::testing::Values(Settings::Absent, Settings::Shipped)),
                         testNameUnder);

// The shipped settings are the ones that change play: the suite above would
// play the same game twice if they were not.
TEST(ShippedSettings, TurnOnSlidingAlongWalls) {
    std::string error;
    ASSERT_TRUE(playUnderSettings(ShippedSettings, error)) << error;
    EXPECT_TRUE(WALLSLIDE);
    playWithoutSettings();
    EXPECT_FALSE(WALLSLIDE);
}

TEST(ShippedChapters, KeepTheRulesAcrossTheirLevels) {
    // Levels are judged one by one above; here what holds across a chapter.
    std::string problems;
    std::istringstream lines(problemsOf({"verify", Source + "/levels"}));
    std::string line;
    while (std::getline(lines, line))
        if (line.find(": intro: ") != std::string::npos || line.find(" before it") != std::string::npos)
            problems += line + "\n";
    EXPECT_EQ(problems, "");
}

// ---- README ----

TEST(ReadmeLevelRoutes, IsTheTableTheToolPrints) {
    std::ifstream f(Source + "/README.md");
    ASSERT_TRUE(f) << "README.md";
    std::string line, table;
    bool inSection = false;
    while (std::getline(f, line)) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Level routes";
        else if (inSection && line.rfind("|", 0) == 0) table += line + "\n";
    }
    ASSERT_FALSE(table.empty()) << "README.md has no table under \"## Level routes\"";
    ToolRun r = runToolStdout({"routes", Source + "/levels"});
    EXPECT_EQ(table, r.output) << "regenerate it with: lumenfold-level routes levels/";
}

}  // namespace
