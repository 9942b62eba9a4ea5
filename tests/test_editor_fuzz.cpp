// The editor under random keys: seeded sequences of editor keys (and walks,
// and trial runs) over every shipped level and a few hostile ones. After each
// sequence the level is saved; the level in memory must be one the loader
// takes, the save must have written it, and the file must read back.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "level/levelfile.h"
#include "support/levelfixtures.h"
#include "test_editor_fixture.h"

namespace fs = boost::filesystem;

namespace {

constexpr int kSequences = 1000;
constexpr int kKeysPerSequence = 200;
// The sequences are shared out among this many tests, which CTest runs side by side.
constexpr int kShards = 10;

std::vector<std::string> shippedLevels() {
    std::vector<std::string> paths;
    const fs::path root = fs::path(LUMENFOLD_CONTENT_DIR) / "chapters";
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
        if (it->path().extension() == ".dat") paths.push_back(it->path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Levels no editor would make, which the loader still takes.
std::vector<std::string> hostileLevels() {
    std::vector<std::string> texts;
    {
        // free slots whose doors lead nowhere (read as walls)
        LevelState l = fixtures::storedLevel(6);
        l.player.scale = 0.5f;
        fixtures::gluePortal(l, 0, 0, 1, 2);
        l.rooms[3].shape = 2;
        fixtures::gluePortal(l, 3, 5, 4, 1);
        l.rooms[4].edgePortal[3] = true;
        l.rooms[4].edgeRoom[3] = 99999;
        l.rooms[5].edgePortal[0] = true;
        l.rooms[5].edgeRoom[0] = 3;
        l.rooms[5].edgeEdge[0] = 9;
        texts.push_back(fixtures::levelFileText(l));
    }
    {
        // one slot only, glued to itself on every edge, an entity of type 13
        LevelState l = fixtures::storedLevel(1);
        l.player.scale = 0.5f;
        for (int e = 0; e < 4; ++e) fixtures::gluePortal(l, 0, e, 0, (e + 2) % 4, e % 2 == 0);
        l.entityData.entities[0].type = 13;
        texts.push_back(fixtures::levelFileText(l));
    }
    {
        // fewer entities than rooms, a mirror objective with "nomove"
        LevelState l = fixtures::storedLevel(5);
        l.player.scale = 0.5f;
        fixtures::gluePortal(l, 0, 1, 0, 1, false);
        fixtures::gluePortal(l, 0, 2, 1, 0);
        l.entityData.entities.resize(1);
        l.params.mirror = true;
        l.params.objectiveArg = 5;
        texts.push_back(fixtures::levelFileText(l));
    }
    return texts;
}

// The key symbols a sequence draws from, with the typed character where there is one.
struct Key {
    int sym;
    int unicode;
};
// Page keys are drawn less often than the keys that act on a page, so that a
// page gets several keys in a row.
const std::vector<Key>& editorKeys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        for (char c : std::string("[]acdefqrstvwxzuym12 ")) k.push_back({(unsigned char)c, (unsigned char)c});
        k.push_back({SDLK_RETURN, 13});
        k.push_back({SDLK_BACKSPACE, 8});
        return k;
    }();
    return keys;
}

class EditorFuzz : public EditorTest, public ::testing::WithParamInterface<int> {
protected:
    // Keeps the sequence inside the level: no key that hands over to the
    // chapter screens ("save as", delete) or leaves the level.
    static bool leavesTheLevel(const Key& k) {
        if (k.sym != SDLK_SPACE && k.sym != SDLK_RETURN) return false;
        return editmode && editor.page == FileMenu && (editor.selection == 2 || editor.selection == 4);
    }

    void runSequence(int seq, const std::string& levelText) {
        std::mt19937 rng(1234567u + (unsigned)seq);
        EDITORSAFETY = seq % 2 == 0;
        folder.folder.writeFile("custom/fuzz/0.dat", levelText);
        getEpisodeData();
        gamestate = GS_PLAY;
        wantquit = false;
        editorenabled = true;
        ASSERT_TRUE(play.startChapter("fuzz", 1, 0)) << "sequence " << seq;
        const std::vector<Key>& keys = editorKeys();
        for (int i = 0; i < kKeysPerSequence; ++i) {
            unsigned pick = rng() % 100;
            if (pick < 6) {
                // a walk or a turn, a few frames long
                const unsigned arrows[] = {KeyUp, KeyDown, KeyLeft, KeyRight};
                play.hold(arrows[rng() % 4], 1 + (int)(rng() % 12));
            } else if (pick < 7) {
                release(SDLK_TAB);  // the editor off for a trial run, or back on
            } else if (pick < 8) {
                release(SDLK_ESCAPE);  // back to the file page (never leaves: see below)
            } else if (pick < 18) {
                const int page = SDLK_F1 + (int)(rng() % 8);
                press(page);
                release(page);
            } else {
                const Key& k = keys[rng() % keys.size()];
                if (leavesTheLevel(k)) continue;
                press(k.sym, k.unicode);
                release(k.sym);
            }
            if (gamestate != GS_PLAY) {
                // Escape on the file page asks for the chapter screens: stay in play.
                gamestate = GS_PLAY;
                wantquit = false;
            }
        }
        // save: the editor on, the file page, "save"
        editmode = true;
        editor.page = FileMenu;
        editor.selection = 1;
        const std::string fault = levelFault(level);
        ASSERT_EQ(fault, "") << "sequence " << seq << " made a level the game refuses";
        const std::string expected = ::levelText(level);
        space();
        ASSERT_EQ(folder.folder.readFile("custom/fuzz/0.dat"), expected) << "sequence " << seq << " was not saved";
        LevelState back;
        ASSERT_NO_THROW(readlevel("custom/fuzz/0.dat", back)) << "sequence " << seq;
    }
};

}  // namespace

TEST_P(EditorFuzz, RandomKeysAlwaysSaveALevelThatReadsBack) {
    std::vector<std::string> levels;
    for (const std::string& path : shippedLevels()) levels.push_back(fixtures::readWholeFile(path));
    ASSERT_GE(levels.size(), 60u);
    for (const std::string& text : hostileLevels()) levels.push_back(text);
    play.drawFrames = false;
    for (int seq = GetParam(); seq < kSequences; seq += kShards) {
        runSequence(seq, levels[(size_t)seq % levels.size()]);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EditorFuzz, ::testing::Range(0, kShards));
