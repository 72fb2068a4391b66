#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shell/model/slide_logic.h"

using namespace shell;

namespace {

// Runs a slide to its end and returns the places of its moves; checks that
// it stops exactly on the tick after the last move.
std::vector<std::pair<int, int>> runSlide(double fromLeft, double fromTop, double toLeft, double toTop, int steps)
{
    SlideState s;
    beginSlide(s, fromLeft, fromTop, toLeft, toTop, steps);
    std::vector<std::pair<int, int>> moves;
    for (int tick = 1; tick <= steps + 1; ++tick) {
        EXPECT_EQ(s.SlideTick, tick - 1) << "moves done before tick " << tick;
        SlideMove m = advanceSlide(s);
        EXPECT_EQ(m.stopTimer, tick == steps + 1) << "tick " << tick;
        if (!m.stopTimer)
            moves.emplace_back(m.left, m.top);
    }
    return moves;
}

using Moves = std::vector<std::pair<int, int>>;

} // namespace

TEST(Slide, ThreeStepsLandOnEqualPartsThenStop)
{
    EXPECT_EQ(runSlide(100, 50, 400, 50, 3), (Moves{{200, 50}, {300, 50}, {400, 50}}));
}

TEST(Slide, TargetEqualToStartMovesInPlace)
{
    EXPECT_EQ(runSlide(720, 360, 720, 360, 4), (Moves{{720, 360}, {720, 360}, {720, 360}, {720, 360}}));
}

TEST(Slide, BackwardsAndNegativePlacesRoundDown)
{
    EXPECT_EQ(runSlide(400, 300, 100, 0, 3), (Moves{{300, 200}, {200, 100}, {100, 0}}));
    // -10/3 and -20/3 round away from zero; 20/3 and 10/3 round towards it.
    EXPECT_EQ(runSlide(0, 10, -10, 0, 3), (Moves{{-4, 6}, {-7, 3}, {-10, 0}}));
}

TEST(Slide, StartAndTargetTopsAreRoundedHalvesToEven)
{
    SlideState s;
    beginSlide(s, 10.5, 10.5, 20.75, 11.5, 1);
    EXPECT_EQ(s.SlideFromTop, 10);
    EXPECT_EQ(s.SlideToTop, 12);
    EXPECT_DOUBLE_EQ(s.SlideToLeft, 20.75);
    SlideMove m = advanceSlide(s);
    EXPECT_EQ(m.left, 20); // the target Left rounded down
    EXPECT_EQ(m.top, 12);
}

TEST(Slide, LargeScreenPlacesDoNotOverflow)
{
    // A slide across an 8K screen in twips: far past 16 bits.
    Moves moves = runSlide(0, 120000, 115200, 0, 40);
    ASSERT_EQ(moves.size(), 40u);
    EXPECT_EQ(moves[19], (std::pair{57600, 60000}));
    EXPECT_EQ(moves[39], (std::pair{115200, 0}));
}

TEST(Slide, NoStepsStopsOnTheFirstTick)
{
    SlideState s;
    beginSlide(s, 0, 0, 100, 100, 0);
    EXPECT_TRUE(advanceSlide(s).stopTimer);
}

TEST(Slide, ANewSlideTakesOverTheSharedState)
{
    SlideState& s = programSlide();
    beginSlide(s, 0, 0, 100, 0, 2);
    advanceSlide(s);
    beginSlide(s, 500, 0, 300, 0, 2);
    EXPECT_EQ(programSlide().SlideTick, 0);
    EXPECT_EQ(advanceSlide(s).left, 400);
}
