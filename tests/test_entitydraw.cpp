// Entity figures: colours, sizes and models, read back from a real GL window.
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "level/levelstructs.h"
#include "render/entitydraw.h"
#include "level/mathstuff.h"
#include "support/renderlevels.h"

namespace {

const RGB GREY{0.5f, 0.5f, 0.5f};
const RGB RED{1, 0, 0}, DOCTOR{0.3f, 0.3f, 1}, CYAN{0, 1, 1}, BLACK{0, 0, 0}, FLOWER{1, 0.2f, 0.2f};

class EntityDraw : public ::testing::Test {
protected:
    void SetUp() override {
        if (!openTestWindow()) GTEST_SKIP() << "no display";
        beginFixtureLevel({0});
        finishFixtureLevel();  // the figure lists
        glClearColor(GREY.r, GREY.g, GREY.b, 1);
    }
};

Entity entity(int type, float x, float y, float x2 = 0, float y2 = 0) {
    Entity e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.x2 = x2;
    e.y2 = y2;
    return e;
}

// Draws e under a view scale and reads the point (x, y) of the room.
struct Probe {
    float x, y;
    RGB colour;
};

struct EntityCase {
    const char* name;
    Entity e;
    bool side;
    float view;  // window units per room unit
    std::vector<Probe> probes;
};

TEST_F(EntityDraw, EveryTypeDrawsItsFigure) {
    const EntityCase cases[] = {
        {"doctor", entity(1, 0.5f, 0.5f), false, 1, {{0.5f, 0.5f, DOCTOR}, {0.5f, 0.58f, GREY}}},
        {"mover", entity(2, -0.5f, 0.2f), false, 1, {{-0.5f, 0.2f, RED}, {-0.42f, 0.2f, GREY}}},
        {"sentry", entity(3, -0.5f, -0.5f, 0.5f, -0.5f), false, 1, {{0, -0.5f, RED}}},
        {"parity from side false", entity(4, 0.5f, 0.5f), false, 1, {{0.5f, 0.5f, RED}}},
        {"parity from side true", entity(4, 0.5f, 0.5f), true, 1, {{0.5f, 0.5f, CYAN}}},
        {"invis parity from side true", entity(4, 0.5f, 0.5f, 12.5f), true, 1, {{0.5f, 0.5f, GREY}}},
        {"invis parity from side false", entity(4, 0.5f, 0.5f, 12.5f), false, 1, {{0.5f, 0.5f, RED}}},
        {"vis parity from side true", entity(4, 0.5f, 0.5f, 7.5f), true, 1, {{0.5f, 0.5f, CYAN}}},
        {"laser", entity(5, 0.1f, -0.5f, 0.1f, 0.5f), false, 1, {{0.1f, 0, BLACK}}},
        // the table's outer loop runs at x = +-3.5 from y -6 to 6
        {"endtable", entity(6, 1, 0), false, 0.1f, {{4.5f, 0, RED}, {-2.5f, 0, RED}, {1, 3.5f, GREY}}},
        {"table", entity(8, 0, 1), false, 0.1f, {{3.5f, 1, RED}, {0, 7, RED}}},
        // the flower at a fifth: its first loop's edge (2.5,0)-(0.5,-0.5) has (1.5,-0.25) on it
        {"endflower", entity(7, 0.5f, 0), false, 1, {{0.5f + 0.3f, -0.05f, FLOWER}, {2, -0.25f, GREY}}},
        // bedroom: outer loop x = +-4 from y -12 to 0; bathroom: x 2..7, y -12..0
        {"bedroom", entity(9, 0, 5), false, 0.07f, {{4, -1, RED}, {-4, -1, RED}}},
        {"bedroom2", entity(10, 0, 5), false, 0.07f, {{4, -1, RED}, {-2.5f, -5.5f, RED}}},
        {"bathroom", entity(11, -5, 5), false, 0.07f, {{-3, -1, RED}, {2, -1, RED}}},
        // table sen: the table at the origin, the mover four times as big at its place
        {"table sen", entity(12, 2, -3), false, 0.1f, {{3.5f, 0, RED}, {2.15f, -3, RED}, {-3.5f, 0, RED}}},
        {"bigmover", entity(14, 0.2f, 0.2f), false, 1, {{0.35f, 0.2f, RED}, {0.45f, 0.2f, GREY}}},
        {"bigdoctor", entity(15, 0.2f, 0.2f), false, 1, {{0.35f, 0.35f, DOCTOR}}},
        {"mover is small", entity(2, 0.2f, 0.2f), false, 1, {{0.35f, 0.2f, GREY}}},
        {"empty", entity(0, 0, 0), false, 1, {{0, 0, GREY}}},
        {"type 13", entity(13, 0, 0), false, 1, {{0, 0, GREY}}},
    };
    for (const EntityCase& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        glScalef(c.view, c.view, 1);
        drawEntity(c.e, 1, c.side);
        glLoadIdentity();
        for (const Probe& p : c.probes) {
            float nx = p.x * c.view, ny = p.y * c.view;
            // lines are one pixel wide: look around the point
            bool line = c.e.type == 3 || c.e.type == 5 || (c.e.type >= 6 && c.e.type <= 12);
            bool ok = line && !near(p.colour, GREY) ? colourNear(nx, ny, p.colour, 1)
                                                     : colourNear(nx, ny, p.colour, 0);
            EXPECT_TRUE(ok) << c.name << " at (" << p.x << ", " << p.y << ")";
        }
    }
}

TEST_F(EntityDraw, AlphaBlendsTheFigure) {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    drawEntity(entity(1, 0.5f, 0.5f), 0.25f, false);
    RGB expected{0.25f * DOCTOR.r + 0.75f * GREY.r, 0.25f * DOCTOR.g + 0.75f * GREY.g,
                 0.25f * DOCTOR.b + 0.75f * GREY.b};
    EXPECT_TRUE(colourNear(0.5f, 0.5f, expected, 0));
    EXPECT_EQ(c_doctor[3], 0.25f);
}

TEST_F(EntityDraw, LeavesTheMatrixAsItFoundIt) {
    for (int type = 0; type <= 15; ++type) {
        glLoadIdentity();
        glTranslatef(0.1f, -0.2f, 0);
        glScalef(0.3f, 0.3f, 1);
        float before[16], after[16];
        GLint depthBefore = 0, depthAfter = 0;
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        drawEntity(entity(type, 0.7f, -1.3f, 2, 3), 1, true);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthBefore, depthAfter) << "type " << type;
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(before[i], after[i], 1e-6) << "type " << type;
    }
    glLoadIdentity();
}

// Counts the loops and points of a model by its end marks.
std::vector<int> loopSizes(const float* m) {
    std::vector<int> sizes;
    for (int l = 0; l < 10 && m[l * 50] <= E; ++l) {
        int n = 0;
        while (n < 25 && m[l * 50 + 2 * n] <= E) ++n;
        sizes.push_back(n);
    }
    return sizes;
}

TEST(Models, TablesHoldTheirLoopsWithEndMarks) {
    const struct { const char* name; const float* m; std::vector<int> sizes; } cases[] = {
        {"table", m_table, {4, 4, 4, 4, 4, 6, 6, 20, 20}},
        {"flower", m_flower, {8, 4, 3, 3, 3, 3}},
        {"bedroom", m_bedroom, {4, 4, 4, 4, 4, 4}},
        {"bedroom2", m_bedroom2, {4, 4, 4, 4, 4, 4, 4}},
        {"bathroom", m_bathroom, {4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loopSizes(c.m), c.sizes) << c.name;
        int loops = (int)c.sizes.size();
        for (int l = 0; l < loops; ++l) EXPECT_EQ(c.m[l * 50 + 2 * c.sizes[l]], EE) << c.name << " loop " << l;
        if (loops < 10) {
            EXPECT_EQ(c.m[loops * 50], EE) << c.name;
        }
        for (int i = 0; i < 500; i += 2)
            if (c.m[i] <= E) {
                EXPECT_LE(std::fabs(c.m[i]), 7) << c.name << " x at " << i;
            }
    }
    // spot checks of coordinates
    EXPECT_EQ(m_table[7 * 50 + 2 * 19], 3.0f);
    EXPECT_EQ(m_table[7 * 50 + 2 * 19 + 1], -3.0f);
    EXPECT_EQ(m_bathroom[1 * 50 + 2 * 2], 5.3f);
    EXPECT_EQ(m_bathroom[1 * 50 + 2 * 2 + 1], 10.25f);
    EXPECT_EQ(m_bedroom2[3 * 50], -1.5f);
    EXPECT_EQ(m_flower[7], -2.5f);
}

// A segment in window pixels, its ends in a fixed order.
typedef std::array<int, 4> Segment;

Segment segment(float x1, float y1, float x2, float y2) {
    Segment a{(int)std::lround(x1), (int)std::lround(y1), (int)std::lround(x2), (int)std::lround(y2)};
    if (std::make_pair(a[0], a[1]) > std::make_pair(a[2], a[3])) a = {a[2], a[3], a[0], a[1]};
    return a;
}

TEST_F(EntityDraw, ModelLoopRule) {
    // Loop 0: 25 points and no end mark; loop 1: 3 points; loop 2: 3 points whose
    // y lies above 9 (only x ends a loop); then the end of the model, and a loop
    // after it that must not be drawn.
    std::vector<float> m(500, 0);
    std::vector<std::vector<std::pair<float, float>>> loops(3);
    for (int i = 0; i < 25; ++i) loops[0].push_back({0.03f * i - 0.5f, (i % 2) * 0.1f});
    loops[1] = {{0, 0}, {0.2f, 0}, {0.2f, 0.2f}};
    loops[2] = {{0, 9.5f}, {0.3f, 9.5f}, {0.3f, 9.9f}};
    for (int l = 0; l < 3; ++l) {
        for (size_t i = 0; i < loops[l].size(); ++i) {
            m[l * 50 + 2 * i] = loops[l][i].first;
            m[l * 50 + 2 * i + 1] = loops[l][i].second;
        }
        if (loops[l].size() < 25) m[l * 50 + 2 * loops[l].size()] = EE;
    }
    m[150] = EE;
    m[200] = 0.1f;  // beyond the end of the model
    m[202] = 0.4f;

    // y scaled by 0.1 and moved down keeps everything on screen
    auto toWindow = [](float x, float y) { return std::make_pair((x + 1) * 320, (y * 0.1f - 0.9f + 1) * 240); };
    std::multiset<Segment> expected;
    for (const auto& loop : loops)
        for (size_t i = 0; i < loop.size(); ++i) {
            auto a = toWindow(loop[i].first, loop[i].second);
            auto b = toWindow(loop[(i + 1) % loop.size()].first, loop[(i + 1) % loop.size()].second);
            expected.insert(segment(a.first, a.second, b.first, b.second));
        }

    glLoadIdentity();
    glTranslatef(0, -0.9f, 0);
    glScalef(1, 0.1f, 1);
    auto prims = captureFeedback([](void* p) { emitModel((const float*)p); }, m.data());
    glLoadIdentity();
    std::multiset<Segment> drawn;
    for (const auto& p : prims) {
        ASSERT_TRUE(p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN);
        drawn.insert(segment(p.xy[0], p.xy[1], p.xy[2], p.xy[3]));
    }
    EXPECT_EQ(drawn.size(), 25u + 3 + 3);
    EXPECT_EQ(drawn, expected);
}

}  // namespace
