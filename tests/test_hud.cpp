// The head-up display of play, and the frames of play without it: with the
// setting absent every frame must be the frame the game has always drawn.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "level/scales.h"
#include "level/shapes.h"
#include "progress/screens.h"
#include "render/font.h"
#include "render/hud.h"
#include "render/hudfont.h"
#include "render/hudtext.h"
#include "gameplay/entities.h"
#include "level/entitytypes.h"
#include "render/renderer.h"
#include "render/view.h"
#include "shell/playstate.h"
#include "shell/timer.h"
#include "support/scripted.h"

namespace {

class Hud : public PlayTest {
protected:
    Hud() { HUD = false; }
    ~Hud() override { HUD = false; }
};

// FNV-1a of the RGB bytes of the whole front buffer: the frame last shown.
uint64_t frontFrameHash() {
    std::vector<unsigned char> px((size_t)SCREEN_WIDTH * SCREEN_HEIGHT * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_FRONT);
    glReadPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    glReadBuffer(GL_BACK);
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : px) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Three diamonds in a row, each glued by its edge 0 to the next one's edge 2;
// the player in room 0 heads for the first portal. Exploring rooms 1 and 2 wins.
LevelState diamondRow() {
    LevelState l = makeLevel({0, 0, 0});
    glue(l, 0, 0, 1, 2);
    glue(l, 1, 0, 2, 2);
    l.player.angle = 0.78539816f;
    l.player.scale = 0.5f;
    l.params.explore = true;
    l.params.exploreCount = 2;
    return l;
}

// One hexagon with a chaser next to the player: caught within a few frames.
LevelState chaserRoom() {
    LevelState l = makeLevel({15});
    placeEntity(l, 0, 2, 0.05f, 0.5f, 0);
    l.params.timer = true;
    l.params.objectiveArg = 900;
    return l;
}

// The frames of an explore level walked to its win and of a level lost to a
// chaser, as the game drew them before the head-up display existed.
struct FrameHashes {
    uint64_t firstFrame, secondRoom, afterWin, caught, afterCaught;
};

FrameHashes playWithoutHud(ScriptedPlay& play, PlayFolder& folder) {
    FrameHashes h{};
    folder.writeLevel("row", 0, diamondRow());
    EXPECT_TRUE(play.startChapter("row", 1));
    play.continueInterlude();
    play.frame();
    h.firstFrame = frontFrameHash();
    play.hold(KeyUp, 30);
    EXPECT_EQ(level.player.room, 1);
    h.secondRoom = frontFrameHash();
    // The winning frame and the fade are the last ones shown.
    play.drawFrames = false;
    play.key(SDLK_UP, true);
    for (int i = 0; i < 200 && play.finishes() == 0; ++i) play.frame();
    play.key(SDLK_UP, false);
    EXPECT_EQ(play.finishes(), 1);
    h.afterWin = frontFrameHash();

    play.drawFrames = true;
    folder.writeLevel("chaser", 0, chaserRoom());
    EXPECT_TRUE(play.startChapter("chaser", 1));
    play.continueInterlude();
    play.frame();
    h.caught = frontFrameHash();
    play.drawFrames = false;
    for (int i = 0; i < 200 && play.restarts() == 0; ++i) play.frame();
    EXPECT_EQ(play.restarts(), 1);
    h.afterCaught = frontFrameHash();
    return h;
}

// Recorded from the game as it was before the head-up display was added.
const FrameHashes TODAY = {0x450ad08fea3b095bull, 0xa5b9dc9e709cae73ull, 0x009b538b2455c383ull,
                            0x27ce59ef79dd281full, 0x009b538b2455c383ull};

TEST_F(Hud, WithTheSettingAbsentEveryFrameIsTodaysFrame) {
    HUD = false;
    const FrameHashes h = playWithoutHud(play, folder);
    const struct {
        const char* frame;
        uint64_t got, today;
    } frames[] = {{"first frame", h.firstFrame, TODAY.firstFrame},
                  {"second room", h.secondRoom, TODAY.secondRoom},
                  {"after the win", h.afterWin, TODAY.afterWin},
                  {"chaser", h.caught, TODAY.caught},
                  {"after being caught", h.afterCaught, TODAY.afterCaught}};
    for (const auto& f : frames) EXPECT_EQ(f.got, f.today) << f.frame << std::hex << ": 0x" << f.got;
}


LevelParams noGoal() {
    LevelParams p;
    p.goalRoom = -1;
    p.goalOrient = -1;
    p.goalScale = -1;
    return p;
}

struct GoalCase {
    const char* what;
    LevelParams params;
    int exploreNeeded;
    const char* goal;
};

LevelParams with(void (*set)(LevelParams&)) {
    LevelParams p = noGoal();
    set(p);
    return p;
}

// The level a goal line is read from: the params, and at most one entity.
LevelState levelWith(const LevelParams& p, int entityType = 0, float x2 = 0) {
    LevelState l = makeLevel({0, 0});
    l.params = p;
    l.entityData.entities[1].type = entityType;
    l.entityData.entities[1].x2 = x2;
    return l;
}

TEST(HudText, TheGoalInAFewWords) {
    const GoalCase cases[] = {
        {"explore, none yet", with([](LevelParams& p) { p.explore = true, p.exploreCount = 3; }), 3,
         "explore 0 of 3"},
        {"explore, one found", with([](LevelParams& p) { p.explore = true, p.exploreCount = 2; }), 3,
         "explore 1 of 3"},
        {"explore, count 0 won by the first room",
         with([](LevelParams& p) { p.explore = true, p.exploreCount = 0; }), 0, "explore 0 of 1"},
        {"explore by side and size",
         with([](LevelParams& p) {
             p.explore = true, p.exploreCount = 6, p.exploreOrient = true, p.exploreScale = true;
         }),
         6, "explore 0 of 6 - each side - each size"},
        {"visit, a room the level lacks", with([](LevelParams& p) { p.visit = true, p.goalRoom = 2; }), 0,
         "reach the goal room"},
        {"visit the diamond", with([](LevelParams& p) { p.visit = true, p.goalRoom = 1; }), 0,
         "reach the 4-sided room"},
        {"visit mirrored", with([](LevelParams& p) { p.visit = true, p.goalRoom = 1, p.goalOrient = 0; }), 0,
         "reach the 4-sided room mirrored"},
        {"visit unmirrored", with([](LevelParams& p) { p.visit = true, p.goalRoom = 1, p.goalOrient = 1; }), 0,
         "reach the 4-sided room unmirrored"},
        {"mirror", with([](LevelParams& p) { p.mirror = true, p.objectiveArg = 5; }), 0,
         "walk into a mirror"},
        {"timer, 12 s", with([](LevelParams& p) { p.timer = true, p.objectiveArg = 360; }), 0,
         "survive 12 s"},
        {"timer, part of a second rounds up",
         with([](LevelParams& p) { p.timer = true, p.objectiveArg = 361; }), 0, "survive 13 s"},
        {"no figure to win by", noGoal(), 0, "find the way out"},
        {"page of text", with([](LevelParams& p) { p.goalRoom = 0; }), 0, ""},
    };
    for (const GoalCase& c : cases) {
        EXPECT_EQ(hudGoalText(levelWith(c.params), c.exploreNeeded), c.goal) << c.what;
        // Only glyphs the display's font has, and spaces.
        for (char ch : std::string(c.goal)) EXPECT_TRUE(ch == ' ' || hudGlyph(ch)) << c.goal;
    }
}

// A level won through a figure or a piece of furniture names it, and how it
// must be met; kinds that only catch are not goals.
TEST(HudText, EveryFigureAndFurnitureThatWinsIsNamed) {
    const struct {
        int type;
        float x2;
        const char* goal;
    } cases[] = {
        {Doctor, 0, "touch the doctor"},
        {BigDoctor, 0, "touch the doctor"},
        {ParityChaser, 2.5f, "meet the figure mirrored"},
        {ParityChaser, 7.5f, "find the way out"},  // "vis": it only catches
        {EndTable, 0, "reach the table mirrored"},
        {Bedroom2, 0, "reach the bedroom mirrored"},
        {EndFlower, 0, "reach the flower while the world looks big"},
        {Mover, 0, "find the way out"},
        {Table, 0, "find the way out"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hudGoalText(levelWith(noGoal(), c.type, c.x2), 0), c.goal) << c.type;
        for (char ch : std::string(c.goal)) EXPECT_TRUE(ch == ' ' || hudGlyph(ch)) << c.goal;
    }
    // Two ways to win are both named.
    LevelState two = levelWith(noGoal(), Doctor);
    two.entityData.entities[0].type = EndTable;
    EXPECT_EQ(hudGoalText(two, 0), "reach the table mirrored or touch the doctor");
}

// On a flower level the player's line says whether the world is large
// enough round them for the flower to open, by the game's own rule.
TEST(HudText, TheFlowersLineSaysWhetherTheWorldIsLargeEnough) {
    const LevelState flower = levelWith(noGoal(), EndFlower);
    const struct {
        float scale;
        const char* line;
    } cases[] = {
        {0.7f, "you: world big enough"},
        {0.6f, "you: world big enough"},
        {0.5f, "you: world big enough at the flower's middle"},
        {0.2f, "you: world too small - 2x larger needed"},
        {0.1f, "you: world too small - 4x larger needed"},
    };
    for (const auto& c : cases) {
        PlayerPos player;
        player.scale = c.scale;
        EXPECT_EQ(hudFlowerText(flower, player), c.line) << c.scale;
        for (char ch : std::string(c.line)) EXPECT_TRUE(ch == ' ' || hudGlyph(ch)) << c.line;
        // "big enough" exactly where the flower opens away from its middle,
        // "at the middle" exactly where it opens only there.
        const Entity& e = flower.entityData.entities[1];
        const bool far = furnitureWinsAt(e, e.x + 0.9f, e.y, c.scale, true);
        const bool near = furnitureWinsAt(e, e.x, e.y, c.scale, true);
        EXPECT_EQ(std::string(c.line) == "you: world big enough", far) << c.scale;
        EXPECT_EQ(std::string(c.line).find("big enough") != std::string::npos, near) << c.scale;
    }
    PlayerPos player;
    EXPECT_EQ(hudFlowerText(levelWith(noGoal(), Doctor), player), "");
}

// A goal room is named by the sides it shows: a side cut into a door and
// walls is one side.
TEST(HudText, ShapesAreCountedByTheSidesTheyShow) {
    const struct {
        int shape, sides;
    } cases[] = {{0, 4}, {1, 3}, {15, 6}, {25, 4}, {4, 4}, {-1, 0}, {32, 0}};
    for (const auto& c : cases) EXPECT_EQ(shapeSides(c.shape), c.sides) << c.shape;
}

// Sizes are told against the size at the start, in words and a factor the
// player can hold against the own line.
TEST(HudText, SizesAreToldAgainstTheStart) {
    EXPECT_EQ(worldSizeText(1.0f), "as at start");
    EXPECT_EQ(worldSizeText(3.0f), "3x larger than at start");
    EXPECT_EQ(worldSizeText(1.5f), "1.5x larger than at start");
    EXPECT_EQ(worldSizeText(0.5f), "2x smaller than at start");
    EXPECT_EQ(worldSizeText(0.04f), "25x smaller than at start");
    const struct {
        const char* what;
        LevelParams params;
        float start;
        const char* goal;
    } cases[] = {
        // index 5 ends at 0.6, index 4 at 0.4: at least 0.6 from 0.2
        {"at least", with([](LevelParams& p) { p.visit = true, p.goalScale = 5, p.objectiveArg = 1; }),
         0.2f, "world 3x larger than at start or larger"},
        {"at most", with([](LevelParams& p) { p.visit = true, p.goalScale = 1, p.objectiveArg = -1; }),
         0.4f, "world 4x smaller than at start or smaller"},
        {"one size, larger", with([](LevelParams& p) { p.visit = true, p.goalScale = 5; }), 0.2f,
         "world 2x to 3x larger than at start"},
        {"one size, smaller", with([](LevelParams& p) { p.visit = true, p.goalScale = 1; }), 0.6f,
         "world 6x to 10x smaller than at start"},
        {"the start's own size", with([](LevelParams& p) { p.visit = true, p.goalScale = 4; }), 0.35f,
         "world about as at start"},
        {"no size", with([](LevelParams& p) { p.visit = true; }), 0.35f, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hudGoalSizeText(c.params, c.start), c.goal) << c.what;
}

TEST(HudText, ThePlayersOwnSignWhenTheGoalDependsOnIt) {
    const struct {
        const char* what;
        LevelParams params;
        bool parity;
        float scale;
        const char* sign;
    } cases[] = {
        {"explore, each room once", with([](LevelParams& p) { p.explore = true; }), false, 0.5f, ""},
        {"explore by side", with([](LevelParams& p) { p.explore = true, p.exploreOrient = true; }),
         false, 0.5f, "you: mirrored"},
        {"explore by size", with([](LevelParams& p) { p.explore = true, p.exploreScale = true; }),
         true, 0.07f, "you: world looks small"},
        {"explore by both",
         with([](LevelParams& p) { p.explore = true, p.exploreOrient = p.exploreScale = true; }),
         true, 0.5f, "you: unmirrored - world looks large"},
        {"visit anyhow", with([](LevelParams& p) { p.visit = true; }), true, 0.5f, ""},
        {"visit by side", with([](LevelParams& p) { p.visit = true, p.goalOrient = 1; }), false,
         0.5f, "you: mirrored"},
        {"visit by size", with([](LevelParams& p) { p.visit = true, p.goalScale = 3; }), true,
         0.5f, "you: world 2x larger than at start"},
        {"timer", with([](LevelParams& p) { p.timer = true; }), false, 0.5f, ""},
    };
    for (const auto& c : cases) {
        PlayerPos player;
        player.parity = c.parity;
        player.scale = c.scale;
        EXPECT_EQ(hudPlayerText(c.params, player, 0.25f), c.sign) << c.what;
    }
}

// In the goal room without the goal met, the display says what is missing.
TEST(HudText, TheGoalRoomInTheWrongStateSaysWhatIsMissing) {
    const struct {
        const char* what;
        bool parity;
        float scale;
        const char* line;
    } cases[] = {
        {"unmirrored, too small", true, 0.25f,
         "goal room - come back mirrored, world 2x to 3x larger than at start"},
        {"mirrored, too small", false, 0.25f, "goal room - come back world 2x to 3x larger than at start"},
        {"unmirrored, right size", true, 0.5f, "goal room - come back mirrored"},
        {"all met", false, 0.5f, ""},
    };
    LevelParams p = with([](LevelParams& q) { q.visit = true, q.goalRoom = 1, q.goalOrient = 0, q.goalScale = 5; });
    for (const auto& c : cases) {
        PlayerPos player;
        player.room = 1;
        player.parity = c.parity;
        player.scale = c.scale;
        EXPECT_EQ(hudWrongStateText(p, player, 0.2f), c.line) << c.what;
        player.room = 0;
        EXPECT_EQ(hudWrongStateText(p, player, 0.2f), "") << c.what;
    }
}

TEST(HudText, SizesRankTheVisitIndicesFromSmallestToLargest) {
    // Walking up through every range must give the ranks 1 to 14 in order.
    const float sizes[] = {0.001f, 0.003f, 0.007f, 0.015f, 0.025f, 0.05f, 0.08f,
                           0.12f,  0.17f,  0.22f,  0.27f,  0.35f, 0.5f,  0.9f};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(visitSizeRank(getscalevisit(sizes[i])), i + 1);
}

// The front buffer's pixels in a box of window pixels (from the lower left).
std::vector<unsigned char> frontBox(int x0, int y0, int w, int h) {
    std::vector<unsigned char> px((size_t)w * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_FRONT);
    glReadPixels(x0, y0, w, h, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    glReadBuffer(GL_BACK);
    return px;
}

int whitePixels(const std::vector<unsigned char>& px) {
    int n = 0;
    for (size_t i = 0; i + 2 < px.size(); i += 3) n += px[i] > 240 && px[i + 1] > 240 && px[i + 2] > 240;
    return n;
}

// Columns holding a white pixel: the left- and rightmost, or -1 for none.
void whiteColumns(const std::vector<unsigned char>& px, int w, int& first, int& last) {
    first = last = -1;
    for (size_t i = 0; i + 2 < px.size(); i += 3) {
        if (!(px[i] > 240 && px[i + 1] > 240 && px[i + 2] > 240)) continue;
        const int x = (int)(i / 3) % w;
        if (first < 0 || x < first) first = x;
        if (x > last) last = x;
    }
}

TEST_F(Hud, TheGoalLineStandsInTheTopLeftCornerAndCountsLive) {
    HUD = true;
    folder.writeLevel("row", 0, diamondRow());
    ASSERT_TRUE(play.startChapter("row", 1));
    play.continueInterlude();
    play.frame();
    EXPECT_EQ(hudLines(), std::vector<std::string>{"explore 0 of 2"});
    // The line's box: the top-left corner, 16 characters of about 11 pixels.
    const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
    EXPECT_GT(whitePixels(frontBox(0, H - 40, W / 3, 40)), 100);
    // The player's own place, the middle of the window, keeps its look.
    EXPECT_EQ(whitePixels(frontBox(W / 2 - 40, H / 2 - 40, 80, 80)), 0);
    // The count, the ninth character.
    const int countX = (int)((1 - 0.96f + 8 * 0.0336f) * W / 2) - 3;
    const std::vector<unsigned char> before = frontBox(countX, H - 30, 16, 30);
    EXPECT_GT(whitePixels(before), 0);

    play.hold(KeyUp, 30);
    ASSERT_EQ(level.player.room, 1);
    EXPECT_EQ(hudLines(), std::vector<std::string>{"explore 1 of 2"});
    EXPECT_NE(frontBox(countX, H - 30, 16, 30), before);
}

TEST_F(Hud, NotDrawnWhileTheEditorOverlayIsShownNorOutOfPlay) {
    folder.writeLevel("row", 0, diamondRow());
    ASSERT_TRUE(play.startChapter("row", 1));
    play.continueInterlude();
    auto frameWith = [&](bool hud, bool editing, int state) {
        HUD = hud;
        editmode = editing;
        gamestate = state;
        levelshow();
        SDL_GL_SwapBuffers();
        return frontFrameHash();
    };
    const uint64_t plain = frameWith(false, false, GS_PLAY);
    EXPECT_NE(frameWith(true, false, GS_PLAY), plain);
    EXPECT_EQ(frameWith(true, true, GS_PLAY), frameWith(false, true, GS_PLAY));
    EXPECT_EQ(frameWith(true, false, GS_INTERLUDE), plain);
    editmode = false;
    gamestate = GS_PLAY;
}

// The widest word seen over the frames about to be shown: the frame clock's
// sleep comes just before each swap, with the frame complete in the back buffer.
std::vector<int> captionWidths;
void (*drivingSleep)(unsigned);
void sleepAndLookAtCaption(unsigned ms) {
    const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
    // The band of window rows the caption stands in.
    const int y0 = (int)(1.2f * H / 2), rows = (int)(0.14f * H / 2);
    std::vector<unsigned char> px((size_t)W * rows * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, y0, W, rows, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    int first, last;
    whiteColumns(px, W, first, last);
    captionWidths.push_back(first < 0 ? 0 : last - first + 1);
    drivingSleep(ms);
}

// The word over the fade, centred: its lit columns span its glyphs' width.
TEST_F(Hud, TheFadeSaysWhyTheLevelEnded) {
    auto expectedWidth = [](int chars) {
        return (int)std::lround((chars * 0.28f - 0.08f) * 0.3f * SCREEN_WIDTH / 2);
    };
    auto widest = [] {
        int w = 0;
        for (int x : captionWidths) w = std::max(w, x);
        return w;
    };
    // Grey walls: the only white left is the caption's.
    LevelState row = diamondRow(), chaser = chaserRoom();
    for (LevelState* l : {&row, &chaser})
        for (int i = 0; i < 3; ++i) l->colours.outline[i] = 0.5f;
    drivingSleep = timerSleep;
    timerSleep = sleepAndLookAtCaption;
    for (bool hud : {false, true}) {
        SCOPED_TRACE(hud ? "hud" : "no hud");
        HUD = hud;
        folder.writeLevel("row", 0, row);
        ASSERT_TRUE(play.startChapter("row", 1));
        play.continueInterlude();
        play.drawFrames = false;
        play.key(SDLK_UP, true);
        captionWidths.clear();
        for (int i = 0; i < 200 && play.finishes() == (hud ? 1 : 0); ++i) play.frame();
        play.key(SDLK_UP, false);
        EXPECT_NEAR(widest(), hud ? expectedWidth(9) : 0, 2) << "well done";

        folder.writeLevel("chaser", 0, chaser);
        ASSERT_TRUE(play.startChapter("chaser", 1));
        play.continueInterlude();
        captionWidths.clear();
        for (int i = 0; i < 200 && play.restarts() == (hud ? 1 : 0); ++i) play.frame();
        EXPECT_NEAR(widest(), hud ? expectedWidth(6) : 0, 2) << "caught";
        play.drawFrames = true;
    }
    timerSleep = drivingSleep;
}

// With the display on, the heading mark is three pixels wide and edged in
// whichever of black and white stands out from the room.
TEST_F(Hud, TheHeadingMarkIsWideAndEdgedToStandOut) {
    const struct {
        float fill;
        int edge;
    } palettes[] = {{0.9f, 0}, {0.1f, 255}, {0.55f, 0}, {0.45f, 255}};
    for (const auto& c : palettes) {
        for (bool hud : {false, true}) {
            SCOPED_TRACE(testing::Message() << "fill " << c.fill << " hud " << hud);
            LevelState l = makeLevel({15});
            for (int i = 0; i < 3; ++i) l.colours.unreachedOdd[i] = l.colours.visitedOdd[i] = c.fill;
            l.player.angle = 1.5707964f;
            HUD = hud;
            play.startLevel(l);
            play.continueInterlude();
            play.frame();
            // A row across the mark, halfway along it.
            const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
            const std::vector<unsigned char> row = frontBox(W / 2 - 8, H / 2 + 12, 16, 1);
            int green = 0, edge = 0;
            for (size_t i = 0; i < row.size(); i += 3) {
                green += row[i] < 30 && row[i + 1] > 225 && row[i + 2] < 30;
                edge += row[i] == c.edge && row[i + 1] == c.edge && row[i + 2] == c.edge;
            }
            EXPECT_EQ(green, hud ? 3 : 1);
            EXPECT_EQ(edge, hud ? 2 : 0);
        }
    }
}


// Every digit and letter of the display is drawn on whole pixels as its own
// 3 x 5 pattern: each cell's middle is lit exactly where the pattern says, so
// an 8 keeps its two holes, and no two characters share a pattern.
TEST_F(Hud, TheDisplaysGlyphsAreLegibleOnScreen) {
    const std::string chars = "0123456789abcdefghijklmnopqrstuvwxyz-:";
    for (size_t a = 0; a < chars.size(); ++a)
        for (size_t b = a + 1; b < chars.size(); ++b)
            EXPECT_STRNE(hudGlyph(chars[a]), hudGlyph(chars[b])) << chars[a] << " and " << chars[b];
    const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
    const int cell = hudCellPixels(H);
    EXPECT_EQ(cell, 3);  // 640 x 480: glyphs 14 pixels high
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    hudPixelSpace(W, H);
    glColor4f(1, 1, 1, 1);
    const int x0 = 10, y0 = 20;
    drawHudText(x0, y0, cell, chars);
    glPopMatrix();
    SDL_GL_SwapBuffers();
    for (size_t k = 0; k < chars.size(); ++k) {
        const char* cells = hudGlyph(chars[k]);
        for (int i = 0; i < 15; ++i) {
            const int px = x0 + (int)k * 4 * cell + (i % 3) * cell + cell / 3;
            const int py = y0 + (i / 3) * cell + cell / 3;
            const std::vector<unsigned char> p = frontBox(px, H - 1 - py, 1, 1);
            EXPECT_EQ(p[0] > 128, cells[i] == '#') << "'" << chars[k] << "' cell " << i;
        }
    }
}

// Text 14 pixels high at 640 x 480 grows with the window.
TEST(HudFont, CellsFollowTheWindowHeight) {
    EXPECT_EQ(hudCellPixels(480), 3);
    EXPECT_EQ(hudCellPixels(240), 3);  // never smaller
    EXPECT_EQ(hudCellPixels(720), 5);
    EXPECT_EQ(hudCellPixels(960), 6);
}

// "paused" stands at the foot of the window with the display on, and the view's
// middle, which a player pauses to study, stays as it was.
TEST_F(Hud, PausedStandsClearOfTheMiddle) {
    HUD = true;
    QUICKKEYS = true;
    folder.writeLevel("row", 0, diamondRow());
    ASSERT_TRUE(play.startChapter("row", 1));
    play.continueInterlude();
    play.frame();
    const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
    const std::vector<unsigned char> middle = frontBox(W / 4, H / 4, W / 2, H / 2);
    play.key(SDLK_p, true);
    play.key(SDLK_p, false);
    play.frame();
    ASSERT_TRUE(paused);
    EXPECT_EQ(frontBox(W / 4, H / 4, W / 2, H / 2), middle);
    EXPECT_GT(whitePixels(frontBox(0, 0, W, H / 8)), 50);  // the word, near the foot
    QUICKKEYS = false;
}

// With the display on, the heading mark is an arrow: its barbs widen it near
// the tip, on both sides of the shaft.
TEST_F(Hud, TheHeadingMarkIsAnArrow) {
    for (bool hud : {false, true}) {
        SCOPED_TRACE(hud);
        LevelState l = makeLevel({15});
        l.player.angle = 1.5707964f;
        HUD = hud;
        play.startLevel(l);
        play.continueInterlude();
        play.frame();
        const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
        // The mark runs from the middle up pl_s / scale = 0.1 of the half-height.
        const int tip = (int)(0.1f * H / 2);
        int widest = 0;
        for (int dy = tip - 8; dy < tip; ++dy) {
            const std::vector<unsigned char> row = frontBox(W / 2 - 15, H / 2 + dy, 30, 1);
            int lit = 0;
            for (size_t i = 0; i < row.size(); i += 3) lit += row[i + 1] > 225 && row[i] < 30;
            widest = std::max(widest, lit);
        }
        if (hud) EXPECT_GE(widest, 7);
        else EXPECT_LE(widest, 1);
    }
}

// Walking into the goal room in the wrong state: the display says what is
// missing, for a few seconds.
TEST_F(Hud, TheGoalRoomInTheWrongStateIsSaidForAFewSeconds) {
    HUD = true;
    LevelState l = diamondRow();
    l.params.explore = false;
    l.params.visit = true;
    l.params.goalRoom = 1;
    l.params.goalOrient = 0;  // mirrored, but every door here is even
    folder.writeLevel("wrong", 0, l);
    ASSERT_TRUE(play.startChapter("wrong", 1));
    play.continueInterlude();
    play.hold(KeyUp, 30);
    ASSERT_EQ(level.player.room, 1);
    auto shown = [] {
        std::string all;
        for (const std::string& line : hudLines()) all += line + " ";
        return all;
    };
    EXPECT_NE(shown().find("goal room - come back mirrored"), std::string::npos) << shown();
    play.wait(100);
    EXPECT_EQ(shown().find("come back"), std::string::npos) << shown();
}

// The display keeps to the left half of the window, so the door straight ahead
// of the player (up the middle of the view) is never behind its box.
TEST_F(Hud, TheDisplayLeavesTheMiddleColumnClear) {
    HUD = true;
    LevelState l = diamondRow();
    l.params.explore = false;
    l.entityData.entities[1].type = EndFlower;  // the longest goal line there is
    folder.writeLevel("flower", 0, l);
    ASSERT_TRUE(play.startChapter("flower", 1));
    play.continueInterlude();
    play.frame();
    const std::vector<std::string> lines = hudLines();
    ASSERT_GE(lines.size(), 2u);  // wrapped
    const int W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
    // Nothing of the box or its text from a little left of the middle rightwards.
    const std::vector<unsigned char> band = frontBox(W / 2 - 10, H - 40, W / 2 + 10, 40);
    HUD = false;
    play.frame();
    EXPECT_EQ(frontBox(W / 2 - 10, H - 40, W / 2 + 10, 40), band);
}
}  // namespace
