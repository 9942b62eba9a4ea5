// Level files on disk: round trips, older record versions, refused files (in
// the game and in lumenfold-level) and safe writing.
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <boost/archive/basic_archive.hpp>
#include <gtest/gtest.h>

#include "faultfs.h"
#include "level/levelfile.h"
#include "level/readwrite.h"
#include "support/gamefolder.h"
#include "support/levelfixtures.h"

using namespace fixtures;

namespace {

// The Boost archive library version this build writes, as decimal text, so it can be matched
// against a file's header and against LevelFileVersions::library.
const std::string LIBRARY = std::to_string((int)boost::archive::BOOST_ARCHIVE_VERSION());

// Three rooms: 0 (square) glued to 1 (hexagon) and to itself, 2 free; every
// stored field holds a value of its own.
LevelState richLevel() {
    // Each stored field gets a value that differs from storedLevel's, so a field the reader drops
    // or swaps makes sameStoredFields fail.
    LevelState l = storedLevel(3);
    l.rooms[0].shape = 0;
    l.rooms[1].shape = 15;
    l.rooms[2].shape = 31;
    // The last two flags become the even and opaque fields; the same call in
    // DumpPrintsEveryStoredField dumps as "even 0" and "opaque 1".
    gluePortal(l, 0, 1, 1, 3, false, true);
    gluePortal(l, 0, 2, 0, 2, true, false);
    // Leftovers in an unused edge slot of the square, and edges 8 and 9 of the decagon.
    l.rooms[0].edgeRoom[7] = 42;
    l.rooms[0].edgeEdge[7] = 6;
    // Edges 8 and 9 exist only in the newest Room version; OlderVersionsLoadWithDefaultsAndUpgrade
    // expects both to come back cleared when the Room version is below 2.
    gluePortal(l, 2, 8, 2, 9, false, true);
    l.player = PlayerPos{0.25f, -0.5f, 1.5707964f, 1, false, 0.35f};
    l.params = LevelParams{true, 12, true, false, true, true, 2, 1, 13, true, false, -7, 7};
    // Values as small as 1e-7 and as large as 123456.78 check that the written float text keeps
    // every bit of each float.
    for (int i = 0; i < 4; ++i) {
        l.colours.outline[i] = 0.1f * (float)i;
        l.colours.unreachedOdd[i] = 0.2f + (float)i;
        l.colours.unreachedEven[i] = -0.3f * (float)i;
        l.colours.visitedOdd[i] = 1e-7f * (float)(i + 1);
        l.colours.visitedEven[i] = 0.6f;
        l.colours.background[i] = 123456.78f;
    }
    l.colours.edgeTransparency = false;
    l.colours.roomTransparency = true;
    l.colours.entityTransparency = false;
    l.colours.hideReflections = true;
    // Fields are type, speed, x, y, x2, y2, angle and spare, in the order the dump prints them;
    // type 13 is inside the allowed range 0 to 15.
    l.entityData.entities[1] = Entity{3, 0.05f, 0.1f, -0.2f, 0.7f, 0.8f, 2.5f, 9.5f};
    l.entityData.entities[2] = Entity{13, -1, 2, 3, 4, 5, 6, 7};
    return l;
}

// Run-time fields a load must leave alone.
void setRunTimeFields(LevelState& l) {
    // None of these fields are in the file, so a load must keep whatever the caller had in them.
    l.player.lastX = 7;
    l.player.lastY = 8;
    l.player.forward = l.player.turnRight = true;
    l.params.exploreBoth = true;
    l.portalCounts.assign(4, 2.0f);
}

// backward and turnLeft are never set by setRunTimeFields, so they must still hold the false they
// had before the load.
void expectRunTimeFieldsKept(const LevelState& l) {
    EXPECT_EQ(l.player.lastX, 7);
    EXPECT_EQ(l.player.lastY, 8);
    EXPECT_TRUE(l.player.forward);
    EXPECT_FALSE(l.player.backward);
    EXPECT_FALSE(l.player.turnLeft);
    EXPECT_TRUE(l.player.turnRight);
    EXPECT_TRUE(l.params.exploreBoth);
    EXPECT_EQ(l.portalCounts, std::vector<float>(4, 2.0f));
}

}  // namespace

// The texts cover empty text, runs of spaces, a leading space, a newline and text that looks like
// numbers, because the text is stored as a length followed by raw characters.
TEST(LevelFiles, EveryStoredFieldSurvivesWriteThenRead) {
    TempGameFolder dir(configText(), false);
    const std::string texts[] = {"", "custom level", "two  spaces and a trailing one ",
                                 " leading", "a line\nbreak", "0 1 2"};
    for (const std::string& text : texts) {
        SCOPED_TRACE("text \"" + text + "\"");
        LevelState saved = richLevel();
        saved.text = text;
        std::string path = dir.path("round.dat");
        // Each pass overwrites the same file, so a read cannot pick up an earlier pass's data.
        writelevel(path.c_str(), saved);

        LevelState loaded;
        // Seeding the target with run-time values shows that readlevel writes only the stored
        // fields.
        setRunTimeFields(loaded);
        LevelFileVersions v;
        readlevel(path.c_str(), loaded, v);
        std::string why;
        EXPECT_TRUE(sameStoredFields(saved, loaded, &why)) << why;
        expectRunTimeFieldsKept(loaded);
        // A file that writelevel has just written must report only the current version of every
        // class.
        EXPECT_TRUE(v.current());
        EXPECT_EQ(v.library, std::stoi(LIBRARY));
    }
}

TEST(LevelFiles, WrittenFileCarriesThisLibraryVersionAndItsFloats) {
    TempGameFolder dir(configText(), false);
    LevelState l = storedLevel(1);
    l.text = "";
    std::string path = dir.path("blank.dat");
    writelevel(path.c_str(), l);
    std::string text = readWholeFile(path);
    // Header, LevelState header, the empty text ("0" and its space), then PlayerPos.
    EXPECT_EQ(text.rfind("22 serialization::archive " + LIBRARY + " 0 1 0  0 0 ", 0), 0u) << text;
    // Floats are written in scientific form with nine significant digits, so storedLevel's 0.2f
    // scale appears as 2.000000030e-01.
    EXPECT_NE(text.find(" 2.000000030e-01 "), std::string::npos) << text;
    // The file must be one line with exactly one newline, at its end.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

// levelFileText builds the file text without calling writelevel, so this test checks the reader
// against an independent writer and not only against itself.
TEST(LevelFiles, HandWrittenCurrentFileLoads) {
    TempGameFolder dir(configText(), false);
    LevelState l = richLevel();
    std::string path = dir.path("hand.dat");
    writeWholeFile(path, levelFileText(l));
    LevelState loaded;
    readlevel(path.c_str(), loaded);
    std::string why;
    EXPECT_TRUE(sameStoredFields(l, loaded, &why)) << why;
}

TEST(LevelFiles, OlderVersionsLoadWithDefaultsAndUpgrade) {
    struct Case {
        int levelState, levelParams, room, entityData;
        bool droppedBool;
    };
    // Mixes of per-class versions, each below or at the current one (LevelState 1, LevelParams 2,
    // Room 2, EntityData 1), with and without droppedBool.
    const Case cases[] = {
        {0, 0, 0, 0, true}, {0, 1, 1, 0, false}, {1, 1, 1, 1, true}, {1, 0, 2, 1, true},
        {1, 2, 0, 0, true}, {0, 2, 2, 1, true},  {1, 1, 2, 1, false},
    };
    TempGameFolder dir(configText(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE("versions " + std::to_string(c.levelState) + std::to_string(c.levelParams) +
                     std::to_string(c.room) + std::to_string(c.entityData));
        LevelState source = richLevel();
        source.text = "old level";
        FileVersions fv;
        fv.levelState = c.levelState;
        fv.levelParams = c.levelParams;
        fv.room = c.room;
        fv.entityData = c.entityData;
        fv.droppedBool = c.droppedBool;
        std::string path = dir.path("old.dat");
        writeWholeFile(path, levelFileText(source, fv));

        LevelState expected = source;
        // A LevelState version 0 file loads with 80 rooms, and the rooms past the stored ones take
        // default values.
        if (c.levelState == 0) expected.rooms.resize(80);
        // An EntityData version 0 file likewise loads with 80 entities.
        if (c.entityData == 0) expected.entityData.entities.resize(80);
        // Below LevelParams version 1 there is no music field, so music reads as 0.
        if (c.levelParams == 0) expected.params.music = 0;
        // Below Room version 2 only edge slots 0 to 7 are read, so slots 8 and 9 of every room
        // come back cleared, including the glued pair in room 2.
        if (c.room < 2)
            for (Room& r : expected.rooms)
                for (int j = 8; j < 10; ++j) {
                    r.edgePortal[j] = r.edgeEven[j] = r.edgeOpaque[j] = false;
                    r.edgeRoom[j] = r.edgeEdge[j] = 0;
                }

        LevelState loaded;
        LevelFileVersions v;
        readlevel(path.c_str(), loaded, v);
        std::string why;
        EXPECT_TRUE(sameStoredFields(expected, loaded, &why)) << why;
        // levelFileText stamps library version 5 into these files, whatever this build's Boost
        // writes.
        EXPECT_EQ(v.library, 5);
        EXPECT_EQ(v.levelState, c.levelState);
        EXPECT_EQ(v.levelParams, c.levelParams);
        EXPECT_EQ(v.room, c.room);
        EXPECT_EQ(v.entityData, c.entityData);

        // upgrade rewrites the file in place with current versions and reports it on stdout.
        ToolRun up = runLevelTool({"upgrade", path});
        EXPECT_EQ(up.status, 0) << up.err;
        EXPECT_EQ(up.out.rfind(path + ": upgraded (", 0), 0u) << up.out;

        LevelState upgraded;
        LevelFileVersions now;
        readlevel(path.c_str(), upgraded, now);
        EXPECT_TRUE(now.current());
        EXPECT_EQ(now.library, std::stoi(LIBRARY));
        EXPECT_TRUE(sameStoredFields(expected, upgraded, &why)) << why;
        // Tokens after upgrade: 22, the signature, the library, then 0 and the LevelState version
        // 1 at index 4, then 9 (the length of "old level") and its two words.
        std::vector<std::string> tokens = splitTokens(readWholeFile(path));
        // "22 serialization::archive <lib> 0 1 9 old level 0 0 ..."
        ASSERT_GT(tokens.size(), 70u);
        EXPECT_EQ(tokens[4], "1");
        // The room vector's count follows the 24 colours and 4 switches.
        EXPECT_EQ(tokens[62], std::to_string(expected.rooms.size()));
        // The token after the count is the vector's element version, the current Room version 2.
        EXPECT_EQ(tokens[63], "2");

        // A second upgrade must see a current file and say so, which makes upgrade safe to run
        // twice.
        ToolRun again = runLevelTool({"upgrade", path});
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.out, path + ": already current\n");
    }
}

TEST(LevelFiles, BadFilesAreRefusedAndTheLevelStaysAsItWas) {
    // A valid file to spoil; its text holds no space so tokens line up.
    LevelState base = storedLevel(3);
    base.text = "fixture";
    base.rooms[1].shape = 1;
    base.rooms[2].shape = 15;
    gluePortal(base, 0, 0, 1, 0);
    const std::vector<std::string> good = splitTokens(levelFileText(base));
    // Indices: 9 player x, 13 parity, 61 room count, 65 room 0 shape,
    // 65 + 3 * 51 entity data header, then the entity vector's count.
    const size_t entityCount = 65 + 3 * 51 + 4;
    // These guards fail first if the layout shifts, before any case spoils the wrong token.
    ASSERT_EQ(good[61], "3");
    ASSERT_EQ(good[entityCount], "3");

    // Replaces one token and rejoins with single spaces and a final newline, giving a file that is
    // malformed at exactly one spot.
    auto withToken = [&](size_t i, const std::string& token) {
        std::vector<std::string> t = good;
        t[i] = token;
        std::string s;
        for (const std::string& x : t) s += (s.empty() ? "" : " ") + x;
        return s + "\n";
    };
    // Writes a file that is well formed but whose level breaks a rule, so the reader's checks run
    // after parsing and not in the parser.
    auto withLevel = [&](void (*change)(LevelState&)) {
        LevelState l = base;
        change(l);
        return levelFileText(l);
    };
    const std::string whole = levelFileText(base);

    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    // Count faults are checked against what is left of the file before anything is allocated; -1
    // read as an unsigned 64-bit count wraps to 18446744073709551615, and a free room with no
    // portals still has its shape checked.
    const Case cases[] = {
        {"empty", "", "file ends early"},
        {"truncated in the rooms", whole.substr(0, whole.size() / 2), "room count 3 is more than the file can hold"},
        {"truncated in a value", whole.substr(0, whole.size() - 100), "file ends early"},
        {"last value missing", whole.substr(0, whole.rfind(' ')), "file ends early"},
        {"wrong signature", withToken(1, "serialization::archivX"),
         "not a level file (wrong signature)"},
        {"huge signature length", withToken(0, "99999999999999"),
         "not a level file (wrong signature)"},
        {"not a level", "hello world\n", "not a level file (wrong signature)"},
        {"newer library", withToken(2, "999"),
         "archive library version is newer than this game reads"},
        {"newer level version", withToken(4, "2"), "LevelState version 2 is newer than this game reads"},
        {"bad float", withToken(9, "abc"), "a value does not parse"},
        {"bool of 2", withToken(13, "2"), "a value does not parse"},
        {"huge text", withToken(5, "99999999999"),
         "prelude text length 99999999999 is more than the file holds"},
        {"huge room count", withToken(61, "2147483648"),
         "room count 2147483648 is more than the file can hold"},
        {"negative room count", withToken(61, "-1"),
         "room count 18446744073709551615 is more than the file can hold"},
        {"huge entity count", withToken(entityCount, "4294967295"),
         "entity count 4294967295 is more than the file can hold"},
        {"shape 32 in a free slot", withLevel([](LevelState& l) { l.rooms[2].shape = 32; }),
         "room 2 has shape 32 (shapes are 0 to 31)"},
        {"negative shape", withLevel([](LevelState& l) { l.rooms[0].shape = -1; }),
         "room 0 has shape -1 (shapes are 0 to 31)"},
        {"portal to a missing room", withLevel([](LevelState& l) { l.rooms[1].edgeRoom[0] = 5; }),
         "room 1 edge 0 leads to room 5 (the level has 3 rooms)"},
        {"portal to a missing edge",
         withLevel([](LevelState& l) {
             // Room 1 has shape 1 and three edges, 0 to 2, so a portal to its edge 3 is refused.
             l.rooms[0].edgePortal[3] = true;
             l.rooms[0].edgeRoom[3] = 1;
             l.rooms[0].edgeEdge[3] = 3;
         }),
         "room 0 edge 3 leads to edge 3 of room 1, which has 3 edges"},
        {"entity type 16", withLevel([](LevelState& l) { l.entityData.entities[2].type = 16; }),
         "entity 2 has type 16 (types are 0 to 15)"},
        {"negative entity type", withLevel([](LevelState& l) { l.entityData.entities[0].type = -1; }),
         "entity 0 has type -1 (types are 0 to 15)"},
        {"player beyond the rooms", withLevel([](LevelState& l) { l.player.room = 3; }),
         "the player starts in room 3 (the level has 3 rooms)"},
        {"no rooms", withLevel([](LevelState& l) { l.rooms.clear(); }),
         "the player starts in room 0 (the level has 0 rooms)"},
    };

    TempGameFolder dir(configText(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.path("bad.dat");
        writeWholeFile(path, c.text);

        // The global level in play gets distinct stored and run-time values, so a refused file has
        // to leave both untouched.
        level = storedLevel(2);
        level.text = "the level in play";
        level.rooms[1].shape = 5;
        setRunTimeFields(level);
        const LevelState before = level;

        // loadLevelFile reports a refusal on stderr as "path: fault" and returns false rather than
        // throwing.
        testing::internal::CaptureStderr();
        bool ok = loadLevelFile(path, level);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        EXPECT_EQ(err, path + ": " + c.fault + "\n");
        std::string why;
        EXPECT_TRUE(sameStoredFields(before, level, &why)) << why;
        expectRunTimeFieldsKept(level);

        // The check command gives the same message, exits with 1 and prints no summary on stdout.
        ToolRun run = runLevelTool({"check", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, path + ": " + c.fault + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(LevelFiles, MissingFilesAndDirectoriesAreRefused) {
    TempGameFolder dir(configText(), false);
    const std::string missing = dir.path("none.dat"), folder = dir.path("custom");
    // Neither a FIFO (which would block the level start for ever) nor a
    // device is read, also when reached through a link.
    const std::string fifo = dir.path("fifo.dat"), linked = dir.path("linked.dat");
    // Opening a FIFO for reading would block until a writer appears, so the reader must refuse it
    // without opening it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // The link's error names the link path but describes its target, so the type check follows
    // links.
    ASSERT_EQ(symlink(fifo.c_str(), linked.c_str()), 0);
    struct Case {
        std::string path, fault;
    } cases[] = {{missing, "cannot open: No such file or directory"},
                 {folder, "cannot open: is a directory"},
                 {fifo, "cannot open: is a pipe (FIFO), not a regular file"},
                 {linked, "cannot open: is a pipe (FIFO), not a regular file"},
                 {"/dev/zero", "cannot open: is a device, not a regular file"}};
    for (const Case& c : cases) {
        LevelState l = storedLevel(1);
        // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
        // LevelFileError.
        EXPECT_THROW(
            {
                try {
                    readlevel(c.path.c_str(), l);
                } catch (const LevelFileError& e) {
                    EXPECT_EQ(std::string(e.what()), c.path + ": " + c.fault);
                    throw;
                }
            },
            LevelFileError);
        // A failed read leaves the passed level at its single room.
        EXPECT_EQ(l.rooms.size(), 1u);
    }
    // check goes through every file named, reports each failure in order and exits 1 if any fails.
    ToolRun run = runLevelTool({"check", missing, folder});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, missing + ": " + cases[0].fault + "\n" + folder + ": " + cases[1].fault + "\n");
}

// The game plays a level whose track it does not ship without music; check
// says so, since the editor and hand-made files can name any number.
TEST(LevelFiles, CheckReportsMusicOutsideTheShippedTracks) {
    TempGameFolder dir(configText(), false);
    for (int music : {0, 1, 37, 38, 99, -1}) {
        LevelState l = storedLevel(1);
        l.params.music = music;
        const std::string path = dir.path("m.dat");
        writelevel(path.c_str(), l);
        ToolRun run = runLevelTool({"check", path});
        // Tracks 0 to 37 are accepted; 38, 99 and -1 are reported.
        const bool shipped = music >= 0 && music <= 37;
        EXPECT_EQ(run.status, shipped ? 0 : 1) << music;
        EXPECT_EQ(run.err, shipped ? "" : path + ": music track " + std::to_string(music) +
                                              " is not one of the shipped tracks (0 to 37)\n")
            << music;
        // A summary line on stdout is expected for each track, even when check also reports the
        // music on stderr and exits 1.
        EXPECT_NE(run.out.find(path + ": "), std::string::npos) << music;
    }
}

TEST(LevelFiles, RulesRealFilesRelyOnStayAccepted) {
    struct Case {
        const char* name;
        void (*change)(LevelState&);
        // a free slot's door that leads nowhere is read as a wall
        bool readAsWall = false;
    } cases[] = {
        {"surplus entities",
         [](LevelState& l) {
             // Entities beyond the room count, and fewer entities than rooms, must both still
             // load.
             l.entityData.entities.resize(5);
             l.entityData.entities[4].type = 3;
         }},
        {"fewer entities than rooms", [](LevelState& l) { l.entityData.entities.resize(1); }},
        {"leftovers in unused edge slots",
         [](LevelState& l) {
             // Room 1 is a triangle: edges 3 to 9 are not in use.
             l.rooms[1].edgePortal[6] = true;
             // Room 1 has three edges, so slot 6 is unused and its values are not checked.
             l.rooms[1].edgeRoom[6] = 99;
             l.rooms[1].edgeEdge[6] = 12;
         }},
        {"free slot naming a missing room",
         [](LevelState& l) {
             // A door from a room with no incoming portals to a room the level lacks is read as a
             // wall rather than refused.
             l.rooms[2].edgePortal[0] = true;
             l.rooms[2].edgeRoom[0] = 85;
             l.rooms[2].edgeEdge[0] = 40;
         },
         true},
        {"free slot naming an edge its room lacks",
         [](LevelState& l) {
             l.rooms[2].edgePortal[3] = true;
             l.rooms[2].edgeRoom[3] = 1;  // the triangle has no edge 5
             l.rooms[2].edgeEdge[3] = 5;
         },
         true},
        {"one-sided portal in a free slot",
         [](LevelState& l) {
             // A portal whose far edge does not lead back is accepted.
             l.rooms[2].edgePortal[1] = true;
             l.rooms[2].edgeRoom[1] = 0;
             l.rooms[2].edgeEdge[1] = 3;
         }},
        {"entity type 13", [](LevelState& l) { l.entityData.entities[1].type = 13; }},
        {"edge glued to itself", [](LevelState& l) { gluePortal(l, 0, 2, 0, 2, false); }},
    };
    TempGameFolder dir(configText(), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared base: room 1 is a triangle (shape 1) and edge 0 of room 0 is glued to edge 0 of
        // room 1.
        LevelState l = storedLevel(3);
        l.rooms[1].shape = 1;
        gluePortal(l, 0, 0, 1, 0);
        c.change(l);
        std::string path = dir.path("fine.dat");
        writeWholeFile(path, levelFileText(l));
        LevelState loaded;
        // Only the absence of a throw is checked here; readAsWall adds more checks for the two
        // doors that lead nowhere.
        EXPECT_NO_THROW(readlevel(path.c_str(), loaded));
        if (c.readAsWall) {
            // Dropping the one dangling door from the expected level must make it equal to what
            // the reader produced, and the loaded level then breaks no rule.
            EXPECT_EQ(dropDanglingDoors(l), 1);
            EXPECT_EQ(levelFault(loaded), "");
        }
        std::string why;
        EXPECT_TRUE(sameStoredFields(l, loaded, &why)) << why;
        // check accepts each of these files with exit status 0.
        EXPECT_EQ(runLevelTool({"check", path}).status, 0);
    }
}

TEST(LevelFiles, FailedWritesLeaveOldFilesAndNoTemporaries) {
    TempGameFolder dir(configText(), false);
    LevelState l = storedLevel(2);

    // The folder does not exist.
    std::string nowhere = dir.path("missing/1.dat");
    // No folder means nothing can be created, so the error comes from creating the file.
    try {
        writelevel(nowhere.c_str(), l);
        ADD_FAILURE() << "write into a missing folder succeeded";
    } catch (const LevelFileError& e) {
        EXPECT_EQ(std::string(e.what()), nowhere + ": cannot write: No such file or directory");
    }

    // The target is a folder: the rename fails, the folder stays, the temporary goes.
    std::string folder = dir.path("custom");
    // A snapshot of the entries taken before the write, so the later comparison shows that no
    // temporary file was left behind.
    std::vector<std::string> before = faultfs::entries(dir.root);
    try {
        writelevel(folder.c_str(), l);
        ADD_FAILURE() << "write over a folder succeeded";
    } catch (const LevelFileError& e) {
        // Only the prefix is compared; the reason after "replacing the file: " is not fixed by
        // this test.
        EXPECT_EQ(std::string(e.what()).rfind(folder + ": cannot write: replacing the file: ", 0), 0u)
            << e.what();
    }
    struct stat st;
    EXPECT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(faultfs::entries(dir.root), before);

    testing::internal::CaptureStderr();
    // saveLevelFile reports the same failure on stderr and returns false rather than throwing.
    EXPECT_FALSE(saveLevelFile(folder, l));
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind(folder + ": cannot write: ", 0), 0u);
}

TEST(LevelFiles, RewritingReplacesTheFileAndKeepsItsPermissions) {
    TempGameFolder dir(configText(), false);
    std::string path = dir.path("custom/level.dat");
    // The custom folder exists in the game folder, as the directory case of
    // MissingFilesAndDirectoriesAreRefused shows.
    writeWholeFile(path, "old contents\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    LevelState l = richLevel();
    EXPECT_TRUE(saveLevelFile(path, l));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // Masking with 07777 compares the permission bits together with the setuid, setgid and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // After the replace, the folder holds only the level file and no temporary.
    EXPECT_EQ(faultfs::entries(dir.path("custom")), std::vector<std::string>{"level.dat"});
    LevelState loaded;
    EXPECT_TRUE(loadLevelFile(path, loaded));
    EXPECT_TRUE(sameStoredFields(l, loaded));
}

TEST(LevelTool, CheckPrintsOneSummaryLinePerFile) {
    TempGameFolder dir(configText(), false);
    struct Case {
        void (*change)(LevelState&);
        std::string summary;
    } cases[] = {
        {[](LevelState&) {}, "3 rooms (2 reachable), 4 portal edges, 2 entities, objective: other"},
        {[](LevelState& l) { l.params.goalRoom = 2; }, "3 rooms (2 reachable), 4 portal edges, 2 entities, objective: text only area"},
        {[](LevelState& l) {
             l.params.explore = true;
             l.params.exploreCount = 5;
             l.params.exploreOrient = true;
         },
         "3 rooms (2 reachable), 4 portal edges, 2 entities, objective: explore 5 rooms, orientation matters"},
        {[](LevelState& l) {
             l.params.visit = true;
             l.params.goalRoom = 1;
             l.params.goalOrient = 0;
             l.params.goalScale = 3;
             l.params.objectiveArg = -1;
         },
         "3 rooms (2 reachable), 4 portal edges, 2 entities, objective: visit room 1, parity 0, size at most 3"},
        {[](LevelState& l) {
             l.params.mirror = true;
             l.params.objectiveArg = 5;
         },
         "3 rooms (2 reachable), 4 portal edges, 2 entities, objective: mirror, nomove"},
        {[](LevelState& l) {
             l.params.timer = true;
             l.params.objectiveArg = 900;
         },
         "3 rooms (2 reachable), 4 portal edges, 2 entities, objective: timer, 900 frames"},
    };
    std::vector<std::string> args{"check"};
    std::string expected;
    // n numbers the files 0.dat, 1.dat and so on, so that one check run lists them in order.
    int n = 0;
    for (const Case& c : cases) {
        // Each level has two glues, and each glue counts as two portal edges, giving "4 portal
        // edges"; room 2 is not glued to anything, giving "2 reachable".
        LevelState l = storedLevel(3);
        l.rooms[1].shape = 1;
        gluePortal(l, 0, 0, 1, 0);
        gluePortal(l, 0, 1, 1, 2);
        l.entityData.entities.resize(4);
        l.entityData.entities[1].type = 1;
        l.entityData.entities[2].type = 6;
        // The expected "2 entities" leaves out this fourth entity, as well as entity 0, which
        // keeps its value from storedLevel.
        l.entityData.entities[3].type = 2;  // surplus: cut off at level start
        c.change(l);
        std::string path = dir.path(std::to_string(n++) + ".dat");
        writelevel(path.c_str(), l);
        args.push_back(path);
        expected += path + ": " + c.summary + "\n";
    }
    // One run over every file must print one summary line per file in argument order, and nothing
    // on stderr.
    ToolRun run = runLevelTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

TEST(LevelTool, DumpPrintsEveryStoredField) {
    TempGameFolder dir(configText(), false);
    LevelState l = storedLevel(1);
    // The dump quotes the text with backslash escapes for quotes and newlines.
    l.text = "say \"hi\"\nthere";
    l.rooms[0].shape = 1;
    gluePortal(l, 0, 2, 0, 2, false, true);
    // Slot 9 is not a portal, but the dump still prints its room 4.
    l.rooms[0].edgeRoom[9] = 4;  // a leftover is shown too
    // Floats are dumped with nine significant digits, so 0.05f shows as 0.0500000007.
    l.entityData.entities[0] = Entity{3, 0.05f, 0.5f, -0.25f, 1, 2, 3.5f, 0};
    std::string path = dir.path("1.dat");
    writeWholeFile(path, levelFileText(l));
    // The versions line shows what levelFileText writes by default: library 5 and the current
    // class versions.
    const std::string expected =
        "versions: library 5, LevelState 1, LevelParams 2, Room 2, EntityData 1\n"
        "text: \"say \\\"hi\\\"\\nthere\"\n"
        "player: x 0 y 0 angle 0 room 0 parity 1 scale 0.200000003\n"
        "params: explore 0 exploreCount 0 exploreOrient 0 exploreScale 0 visit 0 goalRoom -1 "
        "goalScale 0 goalOrient -1 mirror 0 timer 0 objectiveArg 0 music 0\n"
        "colour outline: 1 1 1 1\n"
        "colour unreachedOdd: 0.5 0.5 0.600000024 1\n"
        "colour unreachedEven: 0.5 0.600000024 0.5 1\n"
        "colour visitedOdd: 0.600000024 0.5 0.600000024 1\n"
        "colour visitedEven: 0.600000024 0.600000024 0.5 1\n"
        "colour background: 0 0 0 1\n"
        "switches: edgeTransparency 1 roomTransparency 1 entityTransparency 1 hideReflections 0\n"
        "rooms: 1\n"
        "room 0: shape 1\n"
        "  edge 0: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 1: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 2: portal 1 even 0 room 0 edge 2 opaque 1\n"
        "  edge 3: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 4: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 5: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 6: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 7: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 8: portal 0 even 0 room 0 edge 0 opaque 0\n"
        "  edge 9: portal 0 even 0 room 4 edge 0 opaque 0\n"
        "entities: 1\n"
        "entity 0: type 3 speed 0.0500000007 x 0.5 y -0.25 x2 1 y2 2 angle 3.5 spare 0\n";
    ToolRun run = runLevelTool({"dump", path});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
}

// No command, an unknown command, a command with no file, and dump with two files must each fail
// with the usage text on stderr.
TEST(LevelTool, UnknownCommandsAndMissingArgumentsFail) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"nonsense"}, {"check"}, {"dump"}, {"upgrade"}, {"dump", "a", "b"}};
    for (const auto& args : cases) {
        ToolRun run = runLevelTool(args);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("usage: lumenfold-level"), std::string::npos) << run.err;
    }
}
