// The editor overlay drawn into a real window and read back: bands, colour
// boxes and texts at the positions the pages give them.
#include <string>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "render/levelprep.h"
#include "level/readwrite.h"
#include "render/font.h"
#include "shell/playstate.h"
#include "support/glcontext.h"

namespace {

// Pixel at a point given, as the overlay gives it, from the window's top-left
// corner (x right, y negative downwards).
RGB at(float x, float y) {
    int px, py;
    // The overlay's top-left corner is normalised device point (-1, 1), so the offsets are added
    // to it; at(1.0f, -0.02f) reads NDC (0, 0.98), mid-width just under the top edge.
    ndcToPixel(-1 + x, 1 + y, px, py);
    return readPixel(px, py);
}

// Number of glyph cells of s, drawn by print_straight_text with its origin at
// (x, y) from the corner, whose pixel disagrees with the glyph table (lit cells
// white, dark cells not).
int textMismatches(float x, float y, const std::string& s) {
    int bad = 0;
    // Only the s.size() character cells are examined, so a passing string proves nothing about
    // what is drawn after it.
    for (size_t i = 0; i < s.size(); ++i) {
        int g = chartonum(s[i]);
        for (int cell = 0; cell < 12; ++cell) {
            // Each glyph is 12 cells in 4 rows of 3; cell 7 is row 2, column 1.
            int row = cell / 3, col = cell % 3;
            // A negative index from chartonum counts every cell of that character as dark.
            bool lit = g >= 0 && pfont[g][cell];
            // Characters advance 0.2*0.28 = 0.056, and cells step 0.014 right and 0.014 down;
            // character 1, column 2 is read at x + 0.084.
            RGB p = at(x + 0.2f * (0.28f * i + 0.07f * col), y - 0.2f * 0.07f * row);
            // A pixel counts as white only if all three channels exceed 0.9, so grey panel or band
            // pixels count as dark.
            bool white = p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
            if (white != lit) ++bad;
        }
    }
    return bad;
}

const RGB black{0, 0, 0};
const RGB panel{0.25f, 0.25f, 0.25f};     // grey at alpha 0.5 over black
const RGB banded{0.375f, 0.375f, 0.375f};  // the band over the panel
const RGB bandOnly{0.25f, 0.25f, 0.25f};   // the band where there is no panel

// Band 0 is centred at -0.23 and band 2 at -0.49, 0.02 below the text origin -0.21 - 0.13*k of the
// same row; fractional bands such as 6.8 (-1.114) reach rows placed between whole steps.
float bandMiddle(float band) { return -0.23f - 0.13f * band; }

class EditorPages : public ::testing::Test {
protected:
    // editor, level and curlevel persist across tests, so page, selection, delete arming and level
    // number are reset before each one.
    void SetUp() override {
        ASSERT_TRUE(openTestWindow());
        blankLevel(level);
        level.player.room = 0;
        editor.page = FileMenu;
        editor.selection = 0;
        editor.confirmDelete = false;
        curlevel = 0;
    }
    void draw() {
        // Clearing to opaque black makes every pixel the overlay leaves untouched compare equal to
        // black.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        editor.overlay();
        // Waits until drawing is complete so that the pixels read back show the whole frame.
        glFinish();
    }
};

}  // namespace

TEST_F(EditorPages, FrameAndLevelNumber) {
    curlevel = 7;
    draw();
    EXPECT_TRUE(near(at(1.0f, -0.02f), RGB{0.35f, 0.35f, 0.35f})) << "top band";
    EXPECT_TRUE(near(at(0.25f, -1.9f), panel)) << "left panel";
    EXPECT_TRUE(near(at(0.6f, -1.0f), black));
    EXPECT_EQ(textMismatches(1.88f, -0.05f, "7"), 0);
}

TEST_F(EditorPages, FilePageBandIsWideOnlyWhileDeleteIsArmed) {
    struct Case {
        int selection;
        bool armed;
        bool wide;
        const char* title;
        const char* row4;
    } cases[] = {
        {4, true, true, "delete level", "delete -> are you sure?"},
        {4, false, false, "delete level", "delete"},
        {3, true, false, "blank level", "delete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        editor.selection = c.selection;
        editor.confirmDelete = c.armed;
        draw();
        // On the file page the highlighted band index equals the selection.
        float y = bandMiddle((float)c.selection);
        EXPECT_TRUE(near(at(0.44f, y), banded));
        // Right of the panel the band shows over bare black only when it is wide.
        EXPECT_TRUE(near(at(1.45f, y), c.wide ? bandOnly : black));
        // Row 2 is never selected here, so it must stay plain panel.
        EXPECT_TRUE(near(at(0.44f, bandMiddle(2)), panel));
        EXPECT_EQ(textMismatches(0.05f, -0.05f, c.title), 0);
        EXPECT_EQ(textMismatches(0.05f, -0.21f - 0.13f * 4, c.row4), 0);
        EXPECT_EQ(textMismatches(0.05f, -0.21f, "revert"), 0);
    }
}

TEST_F(EditorPages, TimerShowsSecondsWithSixDigits) {
    editor.page = LevelObjectives;
    level.params = LevelParams();
    level.params.timer = true;
    level.params.objectiveArg = 20;
    draw();
    EXPECT_EQ(textMismatches(0.05f, -0.21f - 0.13f * 2, "0.666667"), 0);
    // The differing last digit shows the sixth decimal is rounded up rather than cut off.
    EXPECT_GT(textMismatches(0.05f, -0.21f - 0.13f * 2, "0.666666"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.21f, "timer"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.05f, "survive for a time x to progress"), 0);
}

TEST_F(EditorPages, EntityPageRowOneUsesBandTwo) {
    editor.page = EntityChooser;
    editor.selection = 1;
    Entity& en = level.entityData.entities[0];
    en = Entity();
    en.type = 5;
    en.speed = 0.123456f;
    en.angle = 1.5f;
    draw();
    // Selection 1 highlights band 2 on this page, leaving bands 0 and 1 as plain panel.
    EXPECT_TRUE(near(at(0.44f, bandMiddle(2)), banded));
    EXPECT_TRUE(near(at(0.44f, bandMiddle(1)), panel));
    EXPECT_TRUE(near(at(0.44f, bandMiddle(0)), panel));
    EXPECT_EQ(textMismatches(0.05f, -0.05f, "entity in current room"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.21f, "laser"), 0);
    // Only the first five characters are checked, so digits after "0.123" would go unnoticed.
    EXPECT_EQ(textMismatches(0.05f, -0.21f - 0.13f * 2, "0.123"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.21f - 0.13f * 3, "1.5"), 0);

    en.type = 13;  // no name and no values, only the band
    draw();
    EXPECT_TRUE(near(at(0.44f, bandMiddle(2)), banded));
    // Expects every cell of the first eight characters to be dark.
    EXPECT_EQ(textMismatches(0.05f, -0.21f, "        "), 0);
}

TEST_F(EditorPages, ColourBoxesAreOpaqueAndFlagRowsSitLower) {
    editor.page = ColourChart;
    editor.selection = 6;
    level.colours.outline[0] = 1;
    level.colours.outline[1] = 0;
    level.colours.outline[2] = 0;
    level.colours.outline[3] = 0.2f;
    level.colours.background[0] = 0;
    level.colours.background[1] = 0.6f;
    level.colours.background[2] = 1;
    level.colours.edgeTransparency = false;
    draw();
    // The outline has alpha 0.2 yet its box reads pure red, so colour boxes are drawn without
    // blending.
    EXPECT_TRUE(near(at(0.25f, bandMiddle(0)), RGB{1, 0, 0}));
    EXPECT_TRUE(near(at(0.25f, bandMiddle(5)), RGB{0, 0.6f, 1}));
    // Selection 6 lights band 6.8 (centre -1.114) and leaves band 6 as panel, so flag rows sit 0.8
    // of a row lower.
    EXPECT_TRUE(near(at(0.44f, bandMiddle(6.8f)), banded));
    EXPECT_TRUE(near(at(0.44f, bandMiddle(6)), panel));
    // -1.09 lies between whole text rows, matching the lowered band.
    EXPECT_EQ(textMismatches(0.05f, -1.09f, "edges"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.05f, "edge transparency"), 0);
}

TEST_F(EditorPages, PortalAndOtherPages) {
    editor.page = PortalMode;
    editor.evenPortal = false;
    editor.opaquePortal = true;
    draw();
    EXPECT_EQ(textMismatches(0.05f, -0.21f, "odd"), 0);
    // -0.34 is the text origin of the second row, -0.21 - 0.13.
    EXPECT_EQ(textMismatches(0.05f, -0.34f, "opaque"), 0);

    editor.page = OtherMode;
    editor.selection = 1;
    level.player.scale = 0.2f;
    level.params.music = 12;
    draw();
    EXPECT_EQ(textMismatches(0.05f, -0.21f, "0.2"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.34f, "12"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.05f, "background music"), 0);
    EXPECT_TRUE(near(at(0.44f, bandMiddle(1)), banded));
}

TEST_F(EditorPages, RoomPreviewTurnsOnlyWhileShown) {
    editor.page = RoomAdder;
    editor.newRoomShape = 0;
    editor.newRoomEdge = 0;
    level.colours.background[0] = 0;
    level.colours.background[1] = 0;
    level.colours.background[2] = 1;
    editor.previewAngle = 0;
    editor.evenPortal = true;
    editor.opaquePortal = false;
    draw();
    // One draw of the room adder page advances the preview angle from 0 to 0.5.
    EXPECT_EQ(editor.previewAngle, 0.5f);
    // the preview's background square, in the level's background colour
    EXPECT_TRUE(near(at(0.03f, -0.21f), RGB{0, 0, 1}));
    EXPECT_EQ(textMismatches(0.05f, -0.85f, "even"), 0);
    EXPECT_EQ(textMismatches(0.05f, -0.98f, "trans"), 0);
    editor.page = PortalMode;
    draw();
    // Drawing another page leaves the angle where it was.
    EXPECT_EQ(editor.previewAngle, 0.5f);
}
