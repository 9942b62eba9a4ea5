// The shipped chapters and the level tool's build and verify commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "level/readwrite.h"
#include "progress/filesys.h"
#include "progress/savegame.h"
#include "support/gamefolder.h"
#include "support/leveltool.h"

namespace {

// Root of the shipped content folder, given at build time as a macro; every chapter path below is
// built on it.
const std::string Data = LUMENFOLD_CONTENT_DIR;

// Reports only whether stat succeeds, so anything stat can reach, file or folder, counts as
// present.
bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The shipped chapters, in the order the title screen lists them.
const struct {
    // Folder name under chapters/, also compared against its neighbour for ordering.
    const char* name;
    // How many level files the chapter holds, numbered 0 to levels-1.
    int levels;
} Chapters[7] = {{"1-first-steps", 9}, {"2-folds", 9},  {"3-scales", 17}, {"4-mirrors", 9},
                 {"5-pursuit", 7},     {"6-beams", 6}, {"7-parity", 9}};

// For each chapter it checks that the name is at most 13 lowercase letters, digits or hyphens,
// that the count matches episodes_in_chapter, that the name sorts after the previous one, and that
// exactly the expected level files exist.
TEST(ShippedChapters, SortIntoTheOrderOfTheirLevelCountsWithDrawableNames) {
    for (int c = 0; c < 7; ++c) {
        std::string name = Chapters[c].name;
        EXPECT_LE(name.size(), 13u) << name;
        for (char ch : name) EXPECT_TRUE(islower(ch) || isdigit(ch) || ch == '-') << name;
        // episodes_in_chapter is indexed in the same order as Chapters, so the two tables must
        // agree entry by entry.
        EXPECT_EQ(Chapters[c].levels, episodes_in_chapter[c]) << name;
        if (c > 0) {
            // Expects compare_nocase to place the previous chapter's name before this one, so
            // sorted folder order matches the listed order.
            EXPECT_TRUE(compare_nocase({Chapters[c - 1].name, 0}, {name, 0})) << name;
        }
        // Runs one past the last level: for first-steps with 9 levels, 0.dat to 8.dat must exist
        // and 9.dat must not, which catches a stray extra file.
        for (int l = 0; l <= Chapters[c].levels; ++l) {
            std::string path = Data + "/chapters/" + name + "/" + std::to_string(l) + ".dat";
            EXPECT_EQ(exists(path), l < Chapters[c].levels) << path;
        }
    }
}

// Hands every shipped level to a single verify run, so any one failing level fails the whole run;
// the tool's output is printed only on failure.
TEST(ShippedChapters, EveryLevelVerifies) {
    std::vector<std::string> args{"verify"};
    for (const auto& ch : Chapters)
        for (int l = 0; l < ch.levels; ++l)
            args.push_back(Data + "/chapters/" + ch.name + "/" + std::to_string(l) + ".dat");
    // 9+9+17+9+7+6+9 gives 66 level paths, plus the verify command makes 67; changing the chapter
    // table means changing this count.
    ASSERT_EQ(args.size(), 67u);
    ToolRun r = runTool(args);
    EXPECT_EQ(r.status, 0) << r.output;
}

// Level sources written into a temporary folder, built and verified there.
class LevelTool : public ::testing::Test {
protected:
    TempGameFolder folder{configText(), false};
    // Writes a Lua source under src/ in the temporary folder and returns its full path, ready to
    // pass to build.
    std::string write(const std::string& name, const std::string& source) {
        folder.writeFile("src/" + name + ".lua", source);
        return folder.path("src/" + name + ".lua");
    }
    // Runs the tool's build command from a source path to an output file inside the temporary
    // folder.
    ToolRun build(const std::string& src, const std::string& out) {
        return runTool({"build", src, folder.path(out)});
    }
};

// Shared start of most sources: a title, music 3, a first room of shape 15 and a second room glued
// to its edge 4, leaving only the objective to append.
const char* const Hall =
    "text = {'a test'}\nmusic = 3\nlocal a = first(15)\nlocal b = room(a, 4, 15, 1)\n";

// Builds a visit objective on the hall, reads the file back to check that the glue is recorded on
// both rooms and the parameters carried through, then verifies it.
TEST_F(LevelTool, BuildsThroughTheEditorsEditsAndVerifies) {
    ToolRun b = build(write("ok", std::string(Hall) + "visit{room = b}\n"), "ok.dat");
    ASSERT_EQ(b.status, 0) << b.output;
    LevelState l;
    ASSERT_TRUE(loadLevelFile(folder.path("ok.dat"), l));
    ASSERT_EQ(l.rooms.size(), 2u);
    EXPECT_EQ(l.rooms[0].shape, 15);
    EXPECT_TRUE(l.rooms[0].edgePortal[4]);
    EXPECT_EQ(l.rooms[0].edgeRoom[4], 1);
    EXPECT_EQ(l.rooms[1].edgeEdge[1], 4);  // both ends, as the editor glues them
    EXPECT_TRUE(l.params.visit);
    // Room b is index 1 because rooms are numbered in the order the source creates them.
    EXPECT_EQ(l.params.goalRoom, 1);
    EXPECT_EQ(l.params.music, 3);
    ToolRun v = runTool({"verify", folder.path("ok.dat")});
    EXPECT_EQ(v.status, 0) << v.output;
}

// Each case must fail with a message containing its phrase and leave no bad.dat behind, so a
// refused build writes no partial level.
TEST_F(LevelTool, BuildRefusesSourcesItCannotMakeIntoALevel) {
    const struct {
        const char* source;
        const char* says;
    } cases[] = {
        {"text = {'this line is far too long'}\nmusic = 1\nfirst(15)\ntextonly()\n", "longer than 16"},
        {"text = {'Capitals'}\nmusic = 1\nfirst(15)\ntextonly()\n", "cannot draw"},
        {"text = {'no music'}\nfirst(15)\ntextonly()\n", "music"},
        {"text = {'title'}\nmusic = 38\nfirst(15)\ntextonly()\n", "music"},
        {"text = {'no goal'}\nmusic = 1\nfirst(15)\n", "objective"},
        {"text = {'bad edge'}\nmusic = 1\nlocal a = first(1)\nroom(a, 3, 15, 0)\ntextonly()\n", "edge 3"},
        {"text = {'twice'}\nmusic = 1\nlocal a = first(15)\nroom(a, 0, 15, 0)\nroom(a, 0, 15, 1)\n"
         "textonly()\n", "already glued"},
    };
    // The same src/bad.lua is overwritten for every case.
    for (const auto& c : cases) {
        ToolRun r = build(write("bad", c.source), "bad.dat");
        EXPECT_NE(r.status, 0) << c.source;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.source << "\n" << r.output;
        EXPECT_FALSE(folder.exists("bad.dat")) << c.source;
    }
}

// Each objective builds cleanly on the hall, so the rejection comes from verify alone, which must
// exit with status 1 and say why the level cannot be won.
TEST_F(LevelTool, VerifyFindsLevelsThatCannotBeWon) {
    const struct {
        const char* objective;
        const char* says;
    } cases[] = {
        {"visit{room = b, handed = 'mirrored'}", "cannot be entered"},
        {"visit{room = b, size = 13, test = 'smaller'}", "cannot be entered"},
        {"explore{count = 2}", "only 1 rooms"},
        {"explore{count = 3, orient = true}", "only 1 rooms"},
        {"mirrorgoal{nomove = true}", "no mirror"},
        {"mirror(b, 0)\nmirrorgoal{nomove = true}", "no mirror"},
        {"othergoal()", "no entity that wins"},
        {"entity(b, {type = 'endtable'})\nothergoal()", "no entity that wins"},
        {"entity(b, {type = 'endflower'})\nothergoal()", "no entity that wins"},
        {"entity(b, {type = 'mover', speed = 0.5})\nentity(a, {type = 'mover', speed = 0.5})\n"
         "timer{seconds = 10}", "caught"},
    };
    for (const auto& c : cases) {
        ToolRun b = build(write("lvl", std::string(Hall) + c.objective + "\n"), "lvl.dat");
        // Stops at the first objective the builder refuses, since verifying a file that was never
        // written would prove nothing.
        ASSERT_EQ(b.status, 0) << c.objective << "\n" << b.output;
        ToolRun v = runTool({"verify", folder.path("lvl.dat")});
        EXPECT_EQ(v.status, 1) << c.objective;
        EXPECT_NE(v.output.find(c.says), std::string::npos) << c.objective << "\n" << v.output;
    }
}

// Mirrors the previous test: mostly the same objectives, each with a piece added, such as an 'odd'
// glue of b to itself, and verify must now exit 0.
TEST_F(LevelTool, VerifyWinsTheSameLevelsWhenTheyCanBeWon) {
    const char* const objectives[] = {
        "glue(b, 0, b, 2, 'odd')\nvisit{room = b, handed = 'mirrored'}",
        "explore{count = 1}",
        "glue(b, 0, b, 2, 'odd')\nexplore{count = 3, orient = true}",
        "mirror(a, 0)\nmirrorgoal{nomove = true}",
        "mirror(b, 0)\nmirrorgoal{}",
        "glue(b, 0, b, 2, 'odd')\nentity(b, {type = 'endtable'})\nothergoal()",
        "entity(b, {type = 'doctor', speed = 0.02})\nothergoal()",
        "entity(b, {type = 'mover', speed = 0.02})\ntimer{seconds = 10}",
    };
    for (const char* o : objectives) {
        ToolRun b = build(write("lvl", std::string(Hall) + o + "\n"), "lvl.dat");
        ASSERT_EQ(b.status, 0) << o << "\n" << b.output;
        ToolRun v = runTool({"verify", folder.path("lvl.dat")});
        EXPECT_EQ(v.status, 0) << o << "\n" << v.output;
    }
}

// Builds a valid two-room level, damages one side of its glue in copies saved directly, bypassing
// the build checks, and expects verify to name each fault and also reject a file that is not a
// level.
TEST_F(LevelTool, VerifyFindsOneSidedAndMismatchedPortals) {
    ToolRun b = build(write("lvl", std::string(Hall) + "visit{room = b}\n"), "lvl.dat");
    ASSERT_EQ(b.status, 0) << b.output;
    LevelState l;
    ASSERT_TRUE(loadLevelFile(folder.path("lvl.dat"), l));
    LevelState oneSided = l;
    // Removing room b's portal on edge 1 leaves room a's edge 4 still pointing at b.
    oneSided.rooms[1].edgePortal[1] = false;
    LevelState mismatched = l;
    // Making only b's side opaque leaves the two ends of one portal with different settings.
    mismatched.rooms[1].edgeOpaque[1] = true;
    ASSERT_TRUE(saveLevelFile(folder.path("one.dat"), oneSided));
    ASSERT_TRUE(saveLevelFile(folder.path("mis.dat"), mismatched));
    ToolRun one = runTool({"verify", folder.path("one.dat")});
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.output.find("one way only"), std::string::npos) << one.output;
    ToolRun mis = runTool({"verify", folder.path("mis.dat")});
    EXPECT_EQ(mis.status, 1);
    EXPECT_NE(mis.output.find("disagree"), std::string::npos) << mis.output;
    folder.writeFile("junk.dat", "not a level\n");
    ToolRun junk = runTool({"verify", folder.path("junk.dat")});
    // Only the status is checked for junk input; no message text is required.
    EXPECT_EQ(junk.status, 1);
}

}  // namespace
