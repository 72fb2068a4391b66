#include "tutorials/common/model/glide.h"

#include <gtest/gtest.h>

using glide::glideMove;
using glide::glideTargetTop;

TEST(AtomsGlide, MovesInEqualStepsRoundingDownAndStopsAfterTheLast)
{
    struct Case {
        int t;
        double fromX, fromY, toX;
        int toY;
        double x;
        int y;
    };
    // The proton's glide at design: left and up, so Int rounds past the exact
    // point in the direction of motion; then right and down, where it falls
    // short of it; and a glide that stays put.
    const Case cases[] = {
        {1, 9068, 6090, 4883, 2970, 9068 - 210, 6090 - 156},
        {10, 9068, 6090, 4883, 2970, 9068 - 2093, 6090 - 1560},
        {19, 9068, 6090, 4883, 2970, 9068 - 3976, 6090 - 2964},
        {20, 9068, 6090, 4883, 2970, 4883, 2970},
        {1, 100, 100, 133, 107, 101, 100},
        {20, 100, 100, 133, 107, 133, 107},
        {7, 500, 500, 500, 500, 500, 500},
    };
    for (const Case& c : cases) {
        const glide::GlideMove m = glideMove(c.t, 20, c.fromX, c.fromY, c.toX, c.toY);
        EXPECT_FALSE(m.stopTimer) << "tick " << c.t;
        EXPECT_DOUBLE_EQ(m.x, c.x) << "tick " << c.t;
        EXPECT_EQ(m.y, c.y) << "tick " << c.t;
    }
    EXPECT_TRUE(glideMove(21, 20, 9068, 6090, 4883, 2970).stopTimer);
    EXPECT_TRUE(glideMove(1, 0, 9068, 6090, 4883, 2970).stopTimer);
}

TEST(AtomsGlide, AFractionalStartKeepsItsFractionAcrossAndRoundsDown)
{
    // A layout offset of half a twip: x keeps it, y is a whole number.
    const glide::GlideMove m = glideMove(20, 20, 9068.5, 6090.5, 4883.5, 2970);
    EXPECT_DOUBLE_EQ(m.x, 4883.5);
    EXPECT_EQ(m.y, 2970);
}

TEST(AtomsGlide, TargetTopLinesUpTheMiddles)
{
    EXPECT_EQ(glideTargetTop(3210, 735, 1215), 2970);
    EXPECT_EQ(glideTargetTop(5130, 735, 735), 5130);
    // Halves go to the even neighbour.
    EXPECT_EQ(glideTargetTop(100, 1, 0), 100);
    EXPECT_EQ(glideTargetTop(101, 1, 0), 102);
}
