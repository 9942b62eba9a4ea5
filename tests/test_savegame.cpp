// Save data: which chapters and levels open up, the file layout, damaged and
// unreadable files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <algorithm>
#include <string>
#include <vector>

#include "faultfs.h"
#include "progress/savegame.h"
#include "test_progress_tmpdir.h"

static void clearProgress() {
    for (auto& row : savedata.completed)
        for (bool& f : row) f = false;
}

struct Cell {
    int c, l;
};

// The playable cells, in order.
static std::vector<std::pair<int, int>> playable() {
    std::vector<std::pair<int, int>> out;
    for (int c = 0; c < 7; ++c)
        for (int l = 0; l < 17; ++l)
            if (savedata.canplay[c][l]) out.push_back({c, l});
    return out;
}

TEST(CalcCanplays, RulesTable) {
    using P = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        std::vector<Cell> done;
        P open;
    } cases[] = {
        {"nothing done", {}, P{{0, 0}}},
        {"a level opens the next", {{0, 0}}, P{{0, 0}, {0, 1}}},
        // The rules run over all 17 slots, past a chapter's last level too.
        {"last of chapter 0 opens chapter 1", {{0, 8}}, P{{0, 0}, {0, 8}, {0, 9}, {1, 0}}},
        {"level 16 of chapter 2 opens chapter 3", {{2, 16}}, P{{0, 0}, {2, 16}, {3, 0}}},
        {"a non-last level opens no chapter", {{2, 8}}, P{{0, 0}, {2, 8}, {2, 9}}},
        {"chapter 4: levels 2 and 3 open together", {{4, 1}}, P{{0, 0}, {4, 1}, {4, 2}, {4, 3}}},
        {"chapter 5: levels 4 and 5 open together", {{5, 3}}, P{{0, 0}, {5, 3}, {5, 4}, {5, 5}}},
        {"a completed level stays playable", {{3, 5}, {3, 7}},
         P{{0, 0}, {3, 5}, {3, 6}, {3, 7}, {3, 8}}},
        {"last of chapter 6 opens nothing further", {{6, 8}}, P{{0, 0}, {6, 8}, {6, 9}}},
        {"level 16 completes into no level 17", {{1, 16}}, P{{0, 0}, {1, 16}}},
    };
    for (const Case& c : cases) {
        clearProgress();
        for (auto& row : savedata.canplay)
            for (bool& f : row) f = true;  // stale values must not leak through
        for (const Cell& d : c.done) savedata.completed[d.c][d.l] = true;
        calccanplays();
        EXPECT_EQ(playable(), c.open) << c.what;
    }
}

TEST(SaveFile, LayoutHoldsTheFlagsLast) {
    TempWorkDir tmp;
    makeDir("settings");
    clearProgress();
    savedata.completed[0][0] = true;
    savedata.completed[2][16] = true;
    savedata.completed[6][16] = true;
    savesavedata();
    std::string bytes = readFile("settings/savedata.bin");
    ASSERT_GT(bytes.size(), 119u);
    std::string head = bytes.substr(0, bytes.size() - 119);
    EXPECT_NE(head.find("serialization::archive"), std::string::npos);
    // The object's own framing ends the header: tracking flag then class
    // version, both zero.
    for (int i = 0; i < 119; ++i) {
        int c = i / 17, l = i % 17;
        bool want = (c == 0 && l == 0) || (c == 2 && l == 16) || (c == 6 && l == 16);
        EXPECT_EQ(bytes[head.size() + i], want ? 1 : 0) << "flag " << i;
    }
    EXPECT_EQ(faultfs::entries("settings"), std::vector<std::string>{"savedata.bin"});
    // The canplay table was recomputed after the write.
    EXPECT_TRUE(savedata.canplay[0][1]);
    EXPECT_TRUE(savedata.canplay[3][0]);

    // A fresh header plus no flags tells the header size: everything else is flags.
    clearProgress();
    savesavedata();
    EXPECT_EQ(readFile("settings/savedata.bin").size(), bytes.size());
    EXPECT_EQ(readFile("settings/savedata.bin").substr(0, head.size()), head);
}

TEST(SaveFile, RoundTripAndNoFile) {
    TempWorkDir tmp;
    makeDir("settings");
    clearProgress();
    savedata.completed[0][8] = true;
    savedata.completed[4][1] = true;
    savesavedata();
    clearProgress();
    savedata.completed[1][1] = true;  // must be replaced by what is on disk
    loadsavedata();
    EXPECT_EQ(playable(), (std::vector<std::pair<int, int>>{
                              {0, 0}, {0, 8}, {0, 9}, {1, 0}, {4, 1}, {4, 2}, {4, 3}}));
    EXPECT_TRUE(savedata.completed[0][8]);
    EXPECT_FALSE(savedata.completed[1][1]);

    boost::filesystem::remove("settings/savedata.bin");
    loadsavedata();
    EXPECT_EQ(playable(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FALSE(fileExists("settings/savedata.bin"));  // loading never creates it
}

TEST(SaveFile, DamagedFilesAreSetAside) {
    TempWorkDir tmp;
    makeDir("settings");
    clearProgress();
    savedata.completed[0][0] = true;
    savesavedata();
    const std::string good = readFile("settings/savedata.bin");
    const size_t flags = good.size() - 119;

    auto withByte = [&](size_t at, char v) {
        std::string b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"bad signature", withByte(6, 'X')},
        {"not an archive", "hello, this is not a save file at all, not even close to one"},
        {"header only", good.substr(0, flags)},
        {"flags cut short", good.substr(0, good.size() - 1)},
        {"flag byte 2", withByte(flags + 5, 2)},
        {"flag byte 255", withByte(good.size() - 1, (char)0xff)},
        {"class version from the future", withByte(flags - 1, 7)},
        {"trailing bytes", good + std::string("\x01", 1)},
    };
    for (const Case& c : cases) {
        boost::filesystem::remove("settings/savedata.bin.damaged");
        writeFile("settings/savedata.bin", c.bytes);
        for (auto& row : savedata.completed)
            for (bool& f : row) f = true;
        testing::internal::CaptureStderr();
        loadsavedata();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
        EXPECT_NE(err.find("settings/savedata.bin"), std::string::npos) << c.what;
        EXPECT_EQ(playable(), (std::vector<std::pair<int, int>>{{0, 0}})) << c.what;
        EXPECT_FALSE(savedata.completed[0][0]) << c.what;
        EXPECT_FALSE(fileExists("settings/savedata.bin")) << c.what;
        EXPECT_EQ(readFile("settings/savedata.bin.damaged"), c.bytes) << c.what;
    }

    // The good file, for contrast, loads quietly.
    writeFile("settings/savedata.bin", good);
    testing::internal::CaptureStderr();
    loadsavedata();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(savedata.completed[0][0]);
}

TEST(SaveFile, FailedWriteIsReportedAndPlayGoesOn) {
    TempWorkDir tmp;  // no settings folder
    clearProgress();
    savedata.completed[0][0] = true;
    testing::internal::CaptureStderr();
    savesavedata();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("settings/savedata.bin"), std::string::npos) << err;
    EXPECT_TRUE(savedata.completed[0][0]);
    EXPECT_TRUE(savedata.canplay[0][1]);

    // A save that fails to replace the old file leaves the old file whole: the
    // file may be written but its folder takes no temporary file beside it.
    makeDir("settings");
    savesavedata();
    const std::string before = readFile("settings/savedata.bin");
    faultfs::giveAway("settings/savedata.bin");
    chmod("settings", 0555);
    savedata.completed[0][1] = true;
    testing::internal::CaptureStderr();
    {
        faultfs::AsUnprivileged as;
        savesavedata();
    }
    err = testing::internal::GetCapturedStderr();
    chmod("settings", 0755);
    EXPECT_NE(err.find("settings/savedata.bin"), std::string::npos) << err;
    EXPECT_EQ(readFile("settings/savedata.bin"), before);
    EXPECT_EQ(faultfs::entries("settings"), std::vector<std::string>{"savedata.bin"});
}

// Every damaged file met at start-up is kept under a name of its own, the
// first free one of savedata.bin.damaged, .damaged.1, .damaged.2, ..., and the
// message names it.
TEST(SaveFile, EveryDamagedCopyIsKeptUnderItsOwnName) {
    TempWorkDir tmp;
    makeDir("settings");
    writeFile("settings/savedata.bin.damaged.1", "kept by the player");
    const std::string kept[] = {"settings/savedata.bin.damaged", "settings/savedata.bin.damaged.2",
                                "settings/savedata.bin.damaged.3"};
    for (int i = 0; i < 3; ++i) {
        writeFile("settings/savedata.bin", "damaged save " + std::to_string(i));
        testing::internal::CaptureStderr();
        loadsavedata();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("kept as " + kept[i] + ","), std::string::npos) << err;
        EXPECT_FALSE(fileExists("settings/savedata.bin"));
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(readFile(kept[i]), "damaged save " + std::to_string(i));
    EXPECT_EQ(readFile("settings/savedata.bin.damaged.1"), "kept by the player");
}

// With only savedata.bin.damaged there, the next damaged file goes to the
// first free name after it, .damaged.1, and the message names that.
TEST(SaveFile, NextDamagedCopyAfterTheFirstIsNumberedOne) {
    TempWorkDir tmp;
    makeDir("settings");
    writeFile("settings/savedata.bin.damaged", "an earlier one");
    writeFile("settings/savedata.bin", "damaged again");
    testing::internal::CaptureStderr();
    loadsavedata();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kept as settings/savedata.bin.damaged.1,"), std::string::npos) << err;
    EXPECT_EQ(readFile("settings/savedata.bin.damaged.1"), "damaged again");
    EXPECT_EQ(readFile("settings/savedata.bin.damaged"), "an earlier one");
    EXPECT_FALSE(fileExists("settings/savedata.bin"));
}

// Two copies of the game on one folder: each save merges with the file on
// disk, so a flag another copy saved after this one started is never cleared.
TEST(SaveFile, SavingKeepsWhatAnotherCopySaved) {
    TempWorkDir tmp;
    makeDir("settings");
    clearProgress();
    savedata.completed[0][0] = true;
    savesavedata();
    loadsavedata();  // this copy starts: (0, 0) done

    // Another copy finishes (1, 0) and saves.
    const SaveData mine = savedata;
    savedata.completed[1][0] = true;
    savesavedata();
    savedata = mine;

    // This copy, which never saw (1, 0), finishes (0, 1).
    savedata.completed[0][1] = true;
    savesavedata();
    EXPECT_TRUE(savedata.completed[1][0]) << "the other copy's progress is taken in";
    EXPECT_TRUE(savedata.canplay[1][1]);
    clearProgress();
    loadsavedata();
    for (Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{1, 0}}) EXPECT_TRUE(savedata.completed[c.c][c.l]) << c.c << c.l;
    EXPECT_FALSE(savedata.completed[0][2]);

    // A damaged file met at the save is set aside as at start-up, and the
    // save then holds this copy's flags.
    writeFile("settings/savedata.bin", "garbage");
    testing::internal::CaptureStderr();
    savesavedata();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kept as settings/savedata.bin.damaged"), std::string::npos) << err;
    EXPECT_EQ(readFile("settings/savedata.bin.damaged"), "garbage");
    clearProgress();
    loadsavedata();
    EXPECT_TRUE(savedata.completed[0][1]);
}

// The merge runs under a lock on the settings folder. A lock another process
// keeps for ever is waited for a few seconds, said, and the save goes on.
TEST(SaveFile, SavingWaitsForTheLockButNeverHangs) {
    TempWorkDir tmp;
    makeDir("settings");
    clearProgress();
    savedata.completed[3][0] = true;
    savesavedata();
    const std::string theirs = readFile("settings/savedata.bin");
    boost::filesystem::remove("settings/savedata.bin");
    clearProgress();

    // Another copy holds the lock while it saves (3, 0): our save waits for
    // it and then keeps its flag.
    int held = open("settings", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::thread other([&] {
        usleep(300000);
        writeFile("settings/savedata.bin", theirs);
        close(held);
    });
    savedata.completed[2][0] = true;
    testing::internal::CaptureStderr();
    savesavedata();
    std::string err = testing::internal::GetCapturedStderr();
    other.join();
    EXPECT_EQ(err, "");
    clearProgress();
    loadsavedata();
    EXPECT_TRUE(savedata.completed[2][0]);
    EXPECT_TRUE(savedata.completed[3][0]) << "saved before the other copy let go";

    // A lock that is never let go.
    held = open("settings", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    savedata.completed[2][1] = true;
    testing::internal::CaptureStderr();
    savesavedata();
    err = testing::internal::GetCapturedStderr();
    close(held);
    EXPECT_NE(err.find("another process holds it"), std::string::npos) << err;
    clearProgress();
    loadsavedata();
    EXPECT_TRUE(savedata.completed[2][1]) << "saved without the lock";
}

// Progress on disk that the player may not read: a file owned by the
// unprivileged user (faultfs.h) who may write it but not read it. Returns its
// bytes.
static std::string unreadableProgress(bool folderWritable) {
    makeDir("settings");
    clearProgress();
    savedata.completed[0][0] = savedata.completed[0][1] = true;
    savesavedata();
    faultfs::giveAway("settings/savedata.bin");
    if (folderWritable) faultfs::giveAway("settings");
    chmod("settings/savedata.bin", 0200);  // it may be written, not read
    return readFile("settings/savedata.bin");
}

// Loads the progress as that user; returns what was said.
static std::string loadUnprivileged() {
    testing::internal::CaptureStderr();
    {
        faultfs::AsUnprivileged as;
        loadsavedata();
    }
    return testing::internal::GetCapturedStderr();
}

// A completed level is saved as that user; returns what was said.
static std::string saveUnprivileged() {
    savedata.completed[3][3] = true;
    testing::internal::CaptureStderr();
    {
        faultfs::AsUnprivileged as;
        savesavedata();
    }
    return testing::internal::GetCapturedStderr();
}

// A save file that cannot be opened is met as a damaged one: reported, kept
// aside under its own name, and play starts with no progress, which is then
// saved afresh beside the kept copy.
TEST(SaveFile, UnreadableFileIsReportedAndKept) {
    TempWorkDir tmp;
    const std::string progress = unreadableProgress(true);
    std::string err = loadUnprivileged();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("settings/savedata.bin ", 0), 0u) << err;
    EXPECT_NE(err.find("kept as settings/savedata.bin.damaged,"), std::string::npos) << err;
    EXPECT_EQ(playable(), (std::vector<std::pair<int, int>>{{0, 0}}));

    err = saveUnprivileged();
    EXPECT_EQ(err, "");
    EXPECT_EQ(readFile("settings/savedata.bin.damaged"), progress);
    clearProgress();
    loadsavedata();
    EXPECT_TRUE(savedata.completed[3][3]);
    EXPECT_FALSE(savedata.completed[0][0]);
}

// When the unreadable file cannot even be moved aside, nothing writes over it
// for the rest of the run, though the folder lets a save through again.
TEST(SaveFile, UnreadableFileThatCannotBeMovedIsNotWrittenOver) {
    TempWorkDir tmp;
    const std::string progress = unreadableProgress(false);
    std::string err = loadUnprivileged();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("settings/savedata.bin ", 0), 0u) << err;
    EXPECT_EQ(playable(), (std::vector<std::pair<int, int>>{{0, 0}}));

    faultfs::giveAway("settings");
    err = saveUnprivileged();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("settings/savedata.bin"), std::string::npos) << err;
    EXPECT_TRUE(savedata.completed[3][3]);
    EXPECT_EQ(readFile("settings/savedata.bin"), progress);
    EXPECT_FALSE(fileExists("settings/savedata.bin.damaged"));
}
