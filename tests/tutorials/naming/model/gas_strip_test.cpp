// The drifting gas cloud: dots inside the strip, the strip's move per tick,
// and the tick on which it stops, in both directions.
#include <gtest/gtest.h>

#include "tutorials/naming/model/gas_strip.h"

using namespace naming;

TEST(GasStrip, DotsFallInsideTheStripAndTheStripMovesThreeUnits)
{
    GasStrip left(600, 89, 121, -3, 1016);
    std::array<GasDot, GasStrip::DotsPerTick> dots{};
    double draws[] = {0.0, 0.0, 0.5, 0.5, 0.999999, 0.999999, 0.25, 0.75, 0.1, 0.9};
    int k = 0;
    ASSERT_TRUE(left.tick([&] { return draws[k++]; }, dots));
    EXPECT_EQ(k, 10);
    EXPECT_DOUBLE_EQ(dots[0].x, 600);
    EXPECT_DOUBLE_EQ(dots[0].y, 0);
    EXPECT_DOUBLE_EQ(dots[1].x, 644);
    EXPECT_DOUBLE_EQ(dots[1].y, 60);
    EXPECT_DOUBLE_EQ(dots[2].x, 688);
    EXPECT_DOUBLE_EQ(dots[2].y, 120);
    EXPECT_DOUBLE_EQ(left.GasLeft, 597);
}

TEST(GasStrip, StopsOnceTheStripHasLeftTheBox)
{
    struct Case { double left, width, move, box; int ticks; };
    const Case cases[] = {
        {9, 3, -3, 100, 4},      // 9, 6, 3, 0 draw; at -3 the strip's right edge is at 0
        {0, 89, 3, 9, 3},        // 0, 3, 6 draw; at 9 the strip's left edge is on the box's right edge
        {1016 - 89, 89, -3, 1016, 339},
        {0, 89, 3, 761, 254},
    };
    for (const Case& c : cases) {
        GasStrip s(c.left, c.width, 121, c.move, c.box);
        std::array<GasDot, GasStrip::DotsPerTick> dots{};
        int ticks = 0;
        while (s.tick([] { return 0.5; }, dots))
            ++ticks;
        EXPECT_EQ(ticks, c.ticks) << c.left << " moving " << c.move;
        EXPECT_TRUE(s.finished());
        const double at = s.GasLeft;
        EXPECT_FALSE(s.tick([] { return 0.5; }, dots));
        EXPECT_DOUBLE_EQ(s.GasLeft, at) << "a finished strip stays where it is";
    }
}
