// Scale classes of the explore objective and scale indices of visit goals.
#include <cmath>

#include <gtest/gtest.h>

#include "level/scales.h"

TEST(Scales, ExploreClassesIncludeTheirLowerBound) {
    const struct {
        float scale;
        int cls;
    } cases[] = {
        {0.0f, 0},   {0.0499f, 0}, {0.05f, 1}, {0.0999f, 1}, {0.1f, 2},
        {0.2f, 2},   {0.3999f, 2}, {0.4f, 3},  {1.0f, 3},    {100.0f, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(getscaleexplore(c.scale), c.cls) << c.scale;
}

TEST(Scales, VisitIndexOfEveryRangeAndItsBounds) {
    // index, lower bound of its range (none for 11), size that stands for it
    const struct {
        int index;
        float lower;
        float size;
    } ranges[] = {
        {11, 0.0f, 0.0025f}, {12, 0.0025f, 0.005f}, {13, 0.005f, 0.01f}, {0, 0.01f, 0.02f},
        {9, 0.02f, 0.03f},   {10, 0.03f, 0.06f},    {1, 0.06f, 0.1f},    {7, 0.1f, 0.15f},
        {2, 0.15f, 0.2f},    {8, 0.2f, 0.25f},      {3, 0.25f, 0.3f},    {4, 0.3f, 0.4f},
        {5, 0.4f, 0.6f},     {6, 0.6f, 0.7f},
    };
    for (const auto& r : ranges) {
        EXPECT_EQ(getscalevisit(r.lower), r.index) << "lower bound " << r.lower;
        EXPECT_EQ(invgetscalevisit(r.index), r.size) << "index " << r.index;
        // Just below the upper end still belongs to the range (6 has none).
        if (r.index != 6) {
            EXPECT_EQ(getscalevisit(std::nextafter(r.size, 0.0f)), r.index) << r.index;
        }
    }
    EXPECT_EQ(getscalevisit(0.0025f), 12);
    EXPECT_EQ(getscalevisit(0.0024999f), 11);
    EXPECT_EQ(getscalevisit(5.0f), 6);
}

TEST(Scales, UnknownIndicesStandForTheLargestSize) {
    for (int index : {6, -1, 14, 15, 99}) EXPECT_EQ(invgetscalevisit(index), 0.7f) << index;
}
