// Chapter directories: counting level files, ordering names, renaming and removing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/filesys.h"
#include "test_progress_tmpdir.h"

// Collects the names in list order, so a whole sorted order can be checked with one EXPECT_EQ.
static std::vector<std::string> names(const std::vector<EpisodeDat>& list) {
    std::vector<std::string> out;
    for (const EpisodeDat& e : list) out.push_back(e.name);
    return out;
}

// compare_nocase is a strict "sorts before" test: equal names give false both ways, and a shared
// lower-cased prefix puts the shorter name first. For example, "a_" comes before "aa" because '_'
// is 95 and 'a' is 97, and "Z" comes after "[" because it is compared as 'z' (122) against 91.
TEST(CompareNocase, OrdersByLowerCasedBytesThenLength) {
    struct Case {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {
        {"alpha", "Beta", true},   {"Beta", "alpha", false}, {"Beta", "Zeta", true},
        {"Apple", "apples", true}, {"apples", "Apple", false}, {"Apple", "b", true},
        {"ABC", "abc", false},     {"abc", "ABC", false},    {"", "a", true},
        {"a", "", false},          {"", "", false},          {"a_", "aa", true},
        // Bytes above 127 are negative as signed chars, so they sort first.
        {"\xc3\xa9t\xc3\xa9", "a", true}, {"Z", "[", false}, {"[", "a", true},
    };
    // The level count is 0 on both sides, so only the names decide the order.
    for (const Case& c : cases)
        EXPECT_EQ(compare_nocase({c.a, 0}, {c.b, 0}), c.before) << c.a << " vs " << c.b;
}

TEST(GetEpisodeData, CountsLevelFilesAndSortsChapters) {
    TempWorkDir tmp;
    makeDir("chapters/Zeta");
    makeDir("chapters/alpha");
    makeDir("chapters/Beta");
    // Hidden folders are no chapters, in either list (a file manager's
    // .thumbnails would otherwise be chapter 1).
    makeDir("chapters/.hidden");
    makeDir("chapters/.thumbnails/normal");
    makeDir("custom/.git");
    writeFile("chapters/notachapter.dat", "x");
    for (const char* f : {"0.dat", "1.dat", "._0.dat", "notes.txt", ".dat", "2.DAT", "3.dat.bak"})
        writeFile(std::string("chapters/alpha/") + f, "x");
    makeDir("chapters/alpha/4.dat");  // a directory with a level's name still counts by name
    // A broken link in the chapters folder must neither become a chapter nor stop the scan.
    boost::filesystem::create_symlink("nowhere", "chapters/dangling");
    writeFile("chapters/Zeta/0.dat", "x");
    makeDir("custom/mine");
    for (int i = 0; i < 3; ++i) writeFile("custom/mine/" + std::to_string(i) + ".dat", "x");

    // getEpisodeData fills the global episodeList and customEpisodeList on each call.
    getEpisodeData();
    EXPECT_EQ(names(episodeList), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
    struct Want {
        size_t index;
        int levels;
    } want[] = {{0, 3}, {1, 0}, {2, 1}};
    for (const Want& w : want) EXPECT_EQ(episodeList[w.index].levelCount, w.levels) << w.index;
    ASSERT_EQ(customEpisodeList.size(), 1u);
    EXPECT_EQ(customEpisodeList[0].name, "mine");
    EXPECT_EQ(customEpisodeList[0].levelCount, 3);

    // A new level file is seen by the next scan, no restart needed.
    writeFile("custom/mine/3.dat", "x");
    // A second scan recounts from disk, so the fourth file is seen.
    getEpisodeData();
    EXPECT_EQ(customEpisodeList[0].levelCount, 4);
}

// The lists are seeded with stale entries to show that a scan replaces them instead of appending
// to them.
TEST(GetEpisodeData, MissingFoldersGiveEmptyLists) {
    TempWorkDir tmp;
    episodeList = {{"stale", 3}};
    customEpisodeList = {{"stale", 3}};
    getEpisodeData();
    EXPECT_TRUE(episodeList.empty());
    EXPECT_TRUE(customEpisodeList.empty());

    // A plain file where the folder should be is no folder either.
    writeFile("chapters", "x");
    makeDir("custom/one");
    getEpisodeData();
    EXPECT_TRUE(episodeList.empty());
    EXPECT_EQ(names(customEpisodeList), std::vector<std::string>{"one"});
}

TEST(GetEpisodeData, UnreadableChapterCountsNoLevels) {
    // Root ignores directory permissions, so the unreadable case cannot be produced.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
    TempWorkDir tmp;
    makeDir("custom/locked");
    makeDir("custom/open");
    writeFile("custom/locked/0.dat", "x");
    writeFile("custom/open/0.dat", "x");
    boost::filesystem::permissions("custom/locked", boost::filesystem::no_perms);
    getEpisodeData();
    // Rights are restored before any ASSERT can return early, so the temporary tree can still be
    // removed.
    boost::filesystem::permissions("custom/locked", boost::filesystem::owner_all);
    ASSERT_EQ(names(customEpisodeList), (std::vector<std::string>{"locked", "open"}));
    // The locked folder is still listed, with 0 levels, and the scan goes on to count "open".
    EXPECT_EQ(customEpisodeList[0].levelCount, 0);
    EXPECT_EQ(customEpisodeList[1].levelCount, 1);
}

TEST(FileOps, RenameAndRemove) {
    TempWorkDir tmp;
    makeDir("custom/c/sub");
    writeFile("custom/c/0.dat", "zero");
    writeFile("custom/c/sub/x", "x");

    // renameFile returns true on success and moves the content along with the name.
    EXPECT_TRUE(renameFile("custom/c/0.dat", "custom/c/1.dat"));
    EXPECT_FALSE(fileExists("custom/c/0.dat"));
    EXPECT_EQ(readFile("custom/c/1.dat"), "zero");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(renameFile("custom/c/9.dat", "custom/c/10.dat"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("custom/c/9.dat"), std::string::npos) << err;
    // A failed rename writes exactly one line, and that line names the source path.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    EXPECT_TRUE(removeEntry("custom/c/1.dat"));
    EXPECT_FALSE(fileExists("custom/c/1.dat"));
    // Removing something already gone counts as success.
    EXPECT_TRUE(removeEntry("custom/c/1.dat"));  // nothing there: not an error

    // A folder that still holds something is never removed, by either call.
    testing::internal::CaptureStderr();
    // removeEntry fails and reports on a non-empty folder, while removeFolderIfEmpty returns true
    // and leaves the folder in place.
    EXPECT_FALSE(removeEntry("custom/c"));
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("custom/c"), std::string::npos) << err;
    EXPECT_TRUE(removeFolderIfEmpty("custom/c"));
    EXPECT_TRUE(fileExists("custom/c/sub/x"));

    EXPECT_TRUE(removeEntry("custom/c/sub/x"));
    // Once its file is removed, the folder is empty and removeEntry deletes it.
    EXPECT_TRUE(removeEntry("custom/c/sub"));  // an empty folder goes
    EXPECT_TRUE(removeFolderIfEmpty("custom/c"));
    EXPECT_FALSE(fileExists("custom/c"));
    // Only the chapter folder goes; its parent custom/ stays.
    EXPECT_TRUE(fileExists("custom"));
}

TEST(FileOps, FailedRemovalIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root may remove anything";
    TempWorkDir tmp;
    makeDir("custom/c");
    writeFile("custom/c/0.dat", "x");
    // Read and search rights without write rights keep the file from being unlinked from the
    // folder.
    boost::filesystem::permissions("custom/c", boost::filesystem::owner_read | boost::filesystem::owner_exe);
    testing::internal::CaptureStderr();
    bool ok = removeEntry("custom/c/0.dat");
    std::string err = testing::internal::GetCapturedStderr();
    // Rights are restored before the checks, so cleanup works whatever the outcome.
    boost::filesystem::permissions("custom/c", boost::filesystem::owner_all);
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find("custom/c"), std::string::npos) << err;
    EXPECT_TRUE(fileExists("custom/c/0.dat"));
}
