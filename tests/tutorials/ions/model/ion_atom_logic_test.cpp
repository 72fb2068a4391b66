// The window-free rules of the making-ions atom pages: answers by step, the
// yes/no keys, the row counters and the geometry of outline and rings.
#include <gtest/gtest.h>

#include <cmath>

#include "tutorials/ions/model/ion_atom_logic.h"

using namespace makeions;

TEST(IonAtomLogic, AQuestionBookJudgesOnlyTheStepThatAsks)
{
    QuestionBook b;
    b.number(2, 2, {});
    b.number(10, 17, {});
    b.buttons(6, 1, {});
    struct Case {
        int step;
        const char* typed;
        Verdict verdict;
    };
    const Case typed[] = {
        {2, "2", Verdict::Right},    {2, "02", Verdict::Wrong},  {2, "2.", Verdict::Wrong},
        {2, "", Verdict::Wrong},     {2, " 2", Verdict::Wrong},  {10, "17", Verdict::Right},
        {10, "71", Verdict::Wrong},  {3, "2", Verdict::NotAsked}, {6, "1", Verdict::NotAsked},
    };
    for (const Case& c : typed)
        EXPECT_EQ(b.judgeNumber(c.step, c.typed), c.verdict) << c.step << " '" << c.typed << "'";
    EXPECT_EQ(b.judgeButton(6, 1), Verdict::Right);
    EXPECT_EQ(b.judgeButton(6, 0), Verdict::Wrong);
    EXPECT_EQ(b.judgeButton(2, 0), Verdict::NotAsked);
    EXPECT_NE(b.clue(6), nullptr);
    EXPECT_EQ(b.clue(7), nullptr);
}

TEST(IonAtomLogic, YAndNAnswerYesAndNo)
{
    const std::pair<int, int> keys[] = {{'Y', 0}, {'y', 0}, {'N', 1}, {'n', 1}, {' ', -1}, {13, -1}, {'x', -1}};
    for (auto [key, answer] : keys)
        EXPECT_EQ(yesNoForKey(key), answer) << key;
}

TEST(IonAtomLogic, ARowStopsAtItsOwnCountNotItsSize)
{
    // Oxygen's rows hold 17 protons but only 8 are revealed.
    RowTicker t(8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(t.done());
        EXPECT_EQ(t.tick(), i);
    }
    EXPECT_TRUE(t.done());
    EXPECT_EQ(t.tick(), -1);
    EXPECT_EQ(t.next(), 8);
    EXPECT_TRUE(RowTicker(0).done());
}

TEST(IonAtomLogic, OutlineLinesJoinTheArcsAtTheirEnds)
{
    const Place c{1000, 2000};
    // Sodium: the 2nd shell (radius 1500) from 45 degrees round to 360, the
    // 3rd (2250) over the first eighth; the lines run between the radii at
    // 45 degrees (up and to the right on the screen) and at 0.
    const auto joins = outlineJoins(c, 1500, 2250, 0.7853982, 6.2831855);
    const double s = std::sqrt(0.5);
    EXPECT_NEAR(joins[0].from.x, 1000 + 1500 * s, 0.01);
    EXPECT_NEAR(joins[0].from.y, 2000 - 1500 * s, 0.01);
    EXPECT_NEAR(joins[0].to.x, 1000 + 2250 * s, 0.01);
    EXPECT_NEAR(joins[0].to.y, 2000 - 2250 * s, 0.01);
    EXPECT_NEAR(joins[1].from.x, 2500, 0.01);
    EXPECT_NEAR(joins[1].from.y, 2000, 0.01);
    EXPECT_NEAR(joins[1].to.x, 3250, 0.01);
    EXPECT_NEAR(joins[1].to.y, 2000, 0.01);
}

TEST(IonAtomLogic, RingPlacesCentrePicturesOnTheRing)
{
    const auto places = ringPlaces({0, 0}, 750, 4, 90, 255);
    ASSERT_EQ(places.size(), 4u);
    // Top, left, bottom, right, as top-left corners of 255-wide pictures.
    const double want[4][2] = {{0, -750}, {-750, 0}, {0, 750}, {750, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(places[k].x + 127.5, want[k][0], 1e-6) << k;
        EXPECT_NEAR(places[k].y + 127.5, want[k][1], 1e-6) << k;
    }
}
