/*
 * Checks three number helpers, rounding, number-to-text conversion and the random source, against
 * exact expected values.
 */
#include <gtest/gtest.h>

#include "forms/basic.h"

using namespace forms;

TEST(Basic, IntFloorsAndCIntRoundsHalvesToEven)
{
    // Int goes down, not toward zero, so -3.2 gives -4. CInt sends a half to the even neighbour:
    // 2.5 gives 2 but 3.5 gives 4.
    struct { double x; long long i, c; } cases[] = {
        {-3.2, -4, -3}, {3.7, 3, 4}, {2.5, 2, 2}, {3.5, 3, 4}, {-2.5, -3, -2}, {0.0, 0, 0}, {-0.5, -1, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Int(c.x), c.i) << c.x;
        EXPECT_EQ(CInt(c.x), c.c) << c.x;
    }
}

TEST(Basic, StrPutsABlankBeforeNonNegativeNumbers)
{
    EXPECT_EQ(Str(5LL), " 5");
    EXPECT_EQ(Str(0LL), " 0");
    EXPECT_EQ(Str(-7LL), "-7");
}

TEST(Basic, RndStaysBelowOneAndScriptsReplaceIt)
{
    RandomizeWith(1);
    for (int i = 0; i < 100000; ++i) {
        double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    SetRandomSource([] { return 0.25; });
    EXPECT_EQ(Rnd(), 0.25);
    // Passing nullptr drops the script, so later draws do not stay at 0.25.
    SetRandomSource(nullptr);
    EXPECT_NE(Rnd(), 0.25);
}
