// Every input in tests/regress/ (files that once crashed, hung or allocated
// without bound) replayed through the game's readers: refused or loaded, never
// a crash, and never a large allocation made on a length the input claims.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "editor/chaptername.h"
#include "level/levelfile.h"
#include "level/readwrite.h"
#include "progress/savegame.h"
#include "support/gamefolder.h"

// The largest single request made of operator new while tracking is on.
static bool tracking = false;
static std::size_t largestRequest = 0;

void* operator new(std::size_t n) {
    if (tracking && n > largestRequest) largestRequest = n;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

struct Tracked {
    Tracked() {
        largestRequest = 0;
        tracking = true;
    }
    ~Tracked() { tracking = false; }
};

std::vector<std::string> inputs(const std::string& kind) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(LUMENFOLD_SOURCE_DIR "/tests/regress/" + kind))
        if (e.is_regular_file()) files.push_back(e.path().string());
    return files;
}

std::string name(const std::string& path) { return fs::path(path).filename().string(); }

TEST(RegressLevelFiles, RefusedOrUsableWithoutLargeAllocations) {
    std::vector<std::string> files = inputs("levelfile");
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        // What the reader may hold at once: the file's values and a few buffers.
        const std::size_t bound = 64 * 1024 + 16 * fs::file_size(f);
        LevelState l;
        std::string fault;
        {
            Tracked t;
            try {
                readlevel(f.c_str(), l);
                fault = levelFault(l);
            } catch (const LevelFileError& e) {
                EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << name(f);
            }
        }
        EXPECT_EQ(fault, "") << name(f);
        EXPECT_LE(largestRequest, bound) << name(f);
    }
}

TEST(RegressSaveFiles, LoadedOrSetAsideWithoutLargeAllocations) {
    std::vector<std::string> files = inputs("savefile");
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        TempGameFolder folder;
        folder.copyFile(f, "settings/savedata.bin");
        ScopedChdir cd(folder.root);
        {
            Tracked t;
            loadsavedata();
        }
        EXPECT_LE(largestRequest, 64u * 1024) << name(f);
        EXPECT_TRUE(savedata.canplay[0][0]);
        // Either kept as progress or moved aside, never both, never lost.
        EXPECT_NE(folder.exists("settings/savedata.bin"), folder.exists("settings/savedata.bin.damaged"))
            << name(f);
    }
}

TEST(RegressChapterNames, Refused) {
    std::vector<std::string> files = inputs("chaptername");
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << name(f);
        EXPECT_FALSE(validChapterName(text)) << name(f);
    }
}

}  // namespace
