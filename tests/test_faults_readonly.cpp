// The editor's file operations on a read-only custom/ folder: saving, saving
// as, inserting and deleting levels and creating chapters each report the
// failure on standard error, leave every file as it was, and keep the edited
// level in memory.
//
// Write permission is taken away from custom/ and everything in it, in a way
// that holds for the superuser too (faultfs.h).
#include <string>

#include <boost/filesystem.hpp>

#include "editor/chapterscreens.h"
#include "editor/editorfiles.h"
#include "app/game.h"
#include "faultfs.h"
#include "test_editor_fixture.h"

namespace fs = boost::filesystem;

namespace {

void editorSpace() {
    event = keyEvent(SDLK_SPACE, true, ' ');
    levelinput();
}

class ReadOnlyFaults : public EditorTest {
public:
    ReadOnlyFaults() {
        makeChapter("ro", 2);
        titleLeave = titleEnteredChapter = titleCreatedChapter = false;
    }
    // Editing level 0 of "ro", changed in memory.
    void editing() {
        openForEditing("ro", 2, 0);
        level.text = "edited";
        editor.page = FileMenu;
    }
    // The chapter screens in sub-state t with the edited level held for "save as".
    void savingAs(int t) {
        editing();
        gamestate = GS_TITLE;
        saveasmode = true;
        tso = t;
        curtitleselection2 = findCustomChapter("ro");
    }
    // The level list of "ro", the cursor `steps` positions past "before".
    void onLevelList(int steps) {
        screenKeyUp(SDLK_SPACE);
        ASSERT_EQ(tso, 7);
        for (int i = 0; i < steps; ++i) screenKeyUp(SDLK_DOWN);
    }
};

struct Case {
    const char* name;
    void (*act)(ReadOnlyFaults&);
    bool keepsEditedLevel;  // the operation writes the level in memory
};

// Each action runs with custom/ read-only.
const Case CASES[] = {
    {"save", [](ReadOnlyFaults&) { editor.selection = 1; editorSpace(); }, true},
    {"delete", [](ReadOnlyFaults&) { editor.selection = 4; editor.confirmDelete = true; editorSpace(); }, true},
    {"save_as_onto_a_level", [](ReadOnlyFaults& t) { t.onLevelList(3); screenKeyUp(SDLK_SPACE); }, true},
    {"save_as_inserted_after_a_level", [](ReadOnlyFaults& t) { t.onLevelList(4); screenKeyUp(SDLK_SPACE); }, true},
    {"save_as_a_new_chapter", [](ReadOnlyFaults&) { tso = 6; typeName("fresh"); screenKeyDown(SDLK_RETURN, 13); }, true},
    {"insert_a_new_level", [](ReadOnlyFaults& t) { t.onLevelList(0); screenKeyUp(SDLK_SPACE); }, false},
    {"create_a_chapter", [](ReadOnlyFaults&) { tso = 9; typeName("fresh"); screenKeyDown(SDLK_RETURN, 13); }, false},
};

class ReadOnlyCustomFolder : public ReadOnlyFaults, public ::testing::WithParamInterface<Case> {};

TEST_P(ReadOnlyCustomFolder, ReportsLeavesFilesAndKeepsTheLevel) {
    const Case& c = GetParam();
    const std::string name = c.name;
    if (name.rfind("save_as", 0) == 0)
        savingAs(5);
    else if (name == "save" || name == "delete")
        editing();
    else {
        gamestate = GS_TITLE;
        tso = 5;
        curtitleselection2 = findCustomChapter("ro");
    }
    const std::string gamestateBefore = std::to_string(gamestate);
    const auto before = faultfs::snapshot("custom");
    std::string err;
    {
        faultfs::ReadOnlyTree readOnly("custom");
        testing::internal::CaptureStderr();
        c.act(*this);
        err = testing::internal::GetCapturedStderr();
    }
    EXPECT_NE(err, "") << "no message";
    EXPECT_EQ(faultfs::snapshot("custom"), before);
    EXPECT_EQ(textOf("custom/ro/0.dat"), "level 0");
    EXPECT_EQ(textOf("custom/ro/1.dat"), "level 1");
    if (c.keepsEditedLevel) {
        EXPECT_EQ(level.text, "edited");
    }
    EXPECT_EQ(std::to_string(gamestate), gamestateBefore) << err;
    EXPECT_FALSE(titleLeave);
    EXPECT_FALSE(titleCreatedChapter);
}

INSTANTIATE_TEST_SUITE_P(Operations, ReadOnlyCustomFolder, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
