// The editor's blank level: its values, what it keeps from the level before it,
// and its file token by token. blankLevel rebuilds display lists, so these run
// with a real GL window.
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/archive/basic_archive.hpp>
#include <gtest/gtest.h>

#include "render/levelprep.h"
#include "level/levelfile.h"
#include "level/readwrite.h"
#include "level/shapes.h"
#include "support/gamefolder.h"
#include "support/glcontext.h"
#include "support/levelfixtures.h"

using namespace fixtures;

namespace {

// The blank level's file at library version 5, as laid out for level files.
std::vector<std::string> expectedBlankTokens() {
    std::string head =
        "22 serialization::archive 5 0 1 12 custom level 0 0 0 0 0 0 1 0.2 0 2 0 0 0 0 0 -1 0 -1 "
        "0 0 0 0 0 0 1 0.5 0.5 0.60000002 0.60000002 0 1 0.5 0.60000002 0.5 0.60000002 0 "
        "1 0.60000002 0.5 0.60000002 0.5 0 1 1 1 1 1 1 1 1 1 0";
    std::vector<std::string> t = splitTokens(head);
    for (const char* s : {"0", "0", "80", "2", "0", "2"}) t.push_back(s);  // room vector, Room header
    for (int r = 0; r < 80; ++r)
        for (int i = 0; i < 51; ++i) t.push_back("0");
    for (const char* s : {"0", "1", "0", "0", "80", "0", "0", "0"}) t.push_back(s);
    for (int e = 0; e < 80; ++e)
        for (int i = 0; i < 8; ++i) t.push_back("0");
    return t;
}

// Tokens that hold numbers compare by value as floats, others as text.
void expectSameTokens(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        if (i == 2) continue;  // the archive library version
        char* end1 = nullptr;
        char* end2 = nullptr;
        float a = strtof(got[i].c_str(), &end1), b = strtof(want[i].c_str(), &end2);
        if (*end1 == '\0' && *end2 == '\0' && !got[i].empty())
            EXPECT_EQ(a, b) << "token " << i << ": " << got[i] << " vs " << want[i];
        else
            EXPECT_EQ(got[i], want[i]) << "token " << i;
    }
}

}  // namespace

class BlankLevel : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openTestWindow());
        clearsizes();
        level.text.clear();
        level.player = PlayerPos();
        level.params = LevelParams();
        level.colours = ColourScheme();
    }
};

TEST_F(BlankLevel, FileHoldsTheBlankSequence) {
    blankLevel(level);
    TempGameFolder dir(configText(), false);
    std::string path = dir.path("blank.dat");
    writelevel(path.c_str(), level);
    std::vector<std::string> got = splitTokens(readWholeFile(path));
    EXPECT_EQ(got[2], std::to_string((int)boost::archive::BOOST_ARCHIVE_VERSION()));
    expectSameTokens(got, expectedBlankTokens());

    // A hand-written library-5 blank file loads to the same level.
    std::string text;
    for (const std::string& t : expectedBlankTokens()) text += (text.empty() ? "" : " ") + t;
    writeWholeFile(path, text + "\n");
    LevelState loaded;
    readlevel(path.c_str(), loaded);
    std::string why;
    EXPECT_TRUE(sameStoredFields(level, loaded, &why)) << why;
    EXPECT_TRUE(sameStoredFields(storedLevel(80), loaded, &why)) << why;
}

TEST_F(BlankLevel, ValuesAndDerivedTables) {
    blankLevel(level);
    EXPECT_EQ(level.text, "custom level");
    EXPECT_TRUE(level.player.parity);
    EXPECT_EQ(level.player.scale, 0.2f);
    EXPECT_EQ(level.params.goalRoom, -1);
    EXPECT_EQ(level.params.goalOrient, -1);
    EXPECT_EQ(level.params.goalScale, 0);  // not -1
    EXPECT_FALSE(level.params.exploreBoth);
    EXPECT_EQ(level.colours.unreachedEven[1], 0.6f);
    EXPECT_EQ(ROOMCOUNT, 80);
    EXPECT_EQ(level.portalCounts, std::vector<float>(80, 0.0f));
    EXPECT_EQ(level.roomRatios.shape()[0], 80u);
    EXPECT_EQ(level.visited.shape()[0], 80u);
    EXPECT_EQ(reachableRooms(level), [] {
        std::vector<bool> v(80, false);
        v[0] = true;
        return v;
    }());
    EXPECT_EQ(levelFault(level), "");
}

TEST_F(BlankLevel, KeepsTheSlotsOfThePreviousLevel) {
    // A previous level of 100 rooms: pentagons glued in a chain, every slot an entity.
    resizethings(100, true);
    for (int r = 0; r < 100; ++r) {
        level.rooms[r].shape = 5;
        level.entityData.entities[r] = Entity{2, 0.01f * r, 0.1f, 0.2f, 0, 0, 0, 0};
    }
    for (int r = 0; r + 1 < 100; ++r) gluePortal(level, r, 0, r + 1, 2, r % 2 == 0);
    level.rooms[0].edgeRoom[3] = 17;  // a leftover in room 0 beside its portals

    blankLevel(level);
    EXPECT_EQ(ROOMCOUNT, 80);
    ASSERT_EQ(level.rooms.size(), 80u);
    ASSERT_EQ(level.entityData.entities.size(), 80u);
    // Room 0 and entity 0 are reset only as far as stated.
    EXPECT_EQ(level.rooms[0].shape, 0);
    for (int j = 0; j < 10; ++j) EXPECT_FALSE(level.rooms[0].edgePortal[j]);
    EXPECT_EQ(level.rooms[0].edgeRoom[0], 1);
    EXPECT_EQ(level.rooms[0].edgeRoom[3], 17);
    EXPECT_EQ(level.entityData.entities[0].type, 0);
    EXPECT_EQ(level.entityData.entities[0].x, 0.1f);
    // Slots 1 to 79 as they were; their portals still counted and measured.
    for (int r = 1; r < 80; ++r) {
        EXPECT_EQ(level.rooms[r].shape, 5);
        EXPECT_EQ(level.entityData.entities[r].type, 2);
        EXPECT_EQ(level.portalCounts[r], r < 79 ? 2.0f : 1.0f) << r;
    }
    EXPECT_EQ(level.portalCounts[0], 0.0f);
    EXPECT_FLOAT_EQ(level.roomRatios[5][0], 1.0f);
    // But room 79's door led to room 80, which is gone: it is a wall now, so
    // the file loads.
    EXPECT_EQ(level.rooms[79].edgeRoom[0], 80);
    EXPECT_FALSE(level.rooms[79].edgePortal[0]);
    EXPECT_EQ(reachableRooms(level)[1], false);

    TempGameFolder dir(configText(), false);
    std::string path = dir.path("blank.dat");
    writelevel(path.c_str(), level);
    LevelState loaded;
    readlevel(path.c_str(), loaded);
    std::string why;
    EXPECT_TRUE(sameStoredFields(level, loaded, &why)) << why;
}
