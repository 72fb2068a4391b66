#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>

#include "equations/model/quiz_sets.h"

using namespace equations;

namespace {

// Hands out the scripted draws in order; running dry fails the test.
struct Script {
    std::shared_ptr<std::deque<double>> draws = std::make_shared<std::deque<double>>();
    forms::RandomFn fn() const
    {
        return [d = draws] {
            if (d->empty()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            double r = d->front();
            d->pop_front();
            return r;
        };
    }
    void push(double r) { draws->push_back(r); }
};

// Balances through the five equations of the current set and returns what
// the last Continue leads to.
QuizStep finishSet(QuizSets& q)
{
    for (int n = 1; n < kEquationsPerSet; ++n) {
        EXPECT_EQ(q.equationNumber(), n);
        EXPECT_EQ(q.currentEquation(), getEquation(q.difficulty(), q.setNumber(), n));
        EXPECT_EQ(q.continueAfterBalanced(), QuizStep::NextEquation);
    }
    EXPECT_EQ(q.equationNumber(), kEquationsPerSet);
    return q.continueAfterBalanced();
}

} // namespace

TEST(QuizSets, WalksEveryLevelToTheEnd)
{
    Script s;
    s.push(0.5); // start: Int(3 * 0.5) + 1 = easy set 2
    QuizSets q(s.fn());
    EXPECT_EQ(q.difficulty(), 1);
    EXPECT_EQ(q.numberOfFilesDone(), 0);
    EXPECT_EQ(q.setNumber(), 2);
    EXPECT_EQ(q.equationNumber(), 1);

    // Each level: the draws, as positions among the sets still unfinished,
    // and the sets they must give.
    struct Level { std::vector<double> draws; std::vector<int> sets; };
    const Level levels[] = {
        {{0.9, 0.0}, {2, 3, 1}},                 // after set 2: {1,3} -> 3; then {1} -> 1
        {{0.2, 0.99, 0.5, 0.6, 0.0}, {2, 5, 3, 4, 1}},
        {{0.0, 0.75, 0.5, 0.1}, {1, 4, 3, 2}},
    };
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        const Level& plan = levels[level - 1];
        size_t draw = 0;
        if (level > 1) {
            ASSERT_TRUE(q.raiseLevel());
            EXPECT_EQ(q.difficulty(), level);
            EXPECT_EQ(q.numberOfFilesDone(), 0);
            s.push(plan.draws[draw++]);
            ASSERT_TRUE(q.drawNextSet());
        }
        std::set<int> seen;
        for (size_t k = 0; k < plan.sets.size(); ++k) {
            EXPECT_EQ(q.setNumber(), plan.sets[k]);
            EXPECT_EQ(q.equationNumber(), 1);
            EXPECT_TRUE(seen.insert(q.setNumber()).second) << "set drawn twice";
            const bool last = k + 1 == plan.sets.size();
            QuizStep step = finishSet(q);
            EXPECT_TRUE(q.setDone(level, plan.sets[k]));
            EXPECT_EQ(q.numberOfFilesDone(), static_cast<int>(k + 1));
            EXPECT_EQ(q.unfinishedSets(), setsInLevel(level) - static_cast<int>(k + 1));
            const QuizStep expected = level < kLevels
                ? (last ? QuizStep::LevelDone : QuizStep::SetsLeft)
                : (last ? QuizStep::QuizDone : QuizStep::SetsLeftHard);
            EXPECT_EQ(step, expected);
            if (!last) {
                s.push(plan.draws[draw++]);
                ASSERT_TRUE(q.drawNextSet());
            }
        }
        EXPECT_EQ(draw, plan.draws.size());
    }
    // Nothing left to draw and no level above: both refuse without a draw.
    EXPECT_FALSE(q.drawNextSet());
    EXPECT_FALSE(q.raiseLevel());
    EXPECT_EQ(q.difficulty(), 3);
    EXPECT_TRUE(s.draws->empty());
}

TEST(QuizSets, ADrawStuckOnAFinishedSetStillMovesOn)
{
    // A generator that always gives 0 picked set 1 for ever once it was done;
    // drawing among the unfinished sets takes the next one instead.
    QuizSets q([] { return 0.0; });
    EXPECT_EQ(q.setNumber(), 1);
    for (int expected = 1; expected <= 3; ++expected) {
        EXPECT_EQ(q.setNumber(), expected);
        finishSet(q);
        if (expected < 3) {
            ASSERT_TRUE(q.drawNextSet());
        }
    }
    EXPECT_FALSE(q.drawNextSet());

    // Values at the top of the range (and one out of contract) take the last unfinished set.
    Script s;
    s.push(0.0);
    QuizSets top(s.fn());
    finishSet(top); // set 1 done
    s.push(0.9999999);
    ASSERT_TRUE(top.drawNextSet());
    EXPECT_EQ(top.setNumber(), 3);
    s.push(1.0);
    ASSERT_TRUE(top.drawNextSet());
    EXPECT_EQ(top.setNumber(), 3);
}

TEST(QuizSets, DrawsEvenlyAmongTheUnfinishedSets)
{
    Script s;
    s.push(0.0);
    QuizSets q(s.fn());
    ASSERT_TRUE(q.raiseLevel());
    // Finish medium sets 1, 3 and 5, leaving 2 and 4.
    for (double r : {0.0, 0.25, 0.7}) { // {1..5} -> 1; {2..5} -> 3; {2,4,5} -> 5
        s.push(r);
        ASSERT_TRUE(q.drawNextSet());
        finishSet(q);
    }
    EXPECT_TRUE(q.setDone(2, 1) && q.setDone(2, 3) && q.setDone(2, 5));
    struct { double r; int set; } cases[] = {{0.0, 2}, {0.4999, 2}, {0.5, 4}, {0.99, 4}};
    for (auto& c : cases) {
        s.push(c.r);
        ASSERT_TRUE(q.drawNextSet());
        EXPECT_EQ(q.setNumber(), c.set) << c.r;
    }
}

TEST(QuizSets, ANewSetStartsAtItsFirstEquationAndLowerLevelsStayMarked)
{
    Script s;
    s.push(0.0);
    QuizSets q(s.fn());
    q.continueAfterBalanced();
    q.continueAfterBalanced();
    EXPECT_EQ(q.equationNumber(), 3);
    s.push(0.7);
    ASSERT_TRUE(q.drawNextSet()); // mid-set: the set is not finished, but restarts
    EXPECT_EQ(q.setNumber(), 3);
    EXPECT_EQ(q.equationNumber(), 1);
    EXPECT_EQ(q.numberOfFilesDone(), 0);

    EXPECT_EQ(finishSet(q), QuizStep::SetsLeft);
    // "try some medium difficulty equations" after one easy set.
    ASSERT_TRUE(q.raiseLevel());
    EXPECT_EQ(q.numberOfFilesDone(), 0);
    EXPECT_EQ(q.unfinishedSets(), 5);
    EXPECT_TRUE(q.setDone(1, 3));
    s.push(0.0);
    ASSERT_TRUE(q.drawNextSet());
    EXPECT_EQ(q.currentEquation(), getEquation(2, 1, 1));

    EXPECT_FALSE(q.setDone(0, 1));
    EXPECT_FALSE(q.setDone(1, 4));
    EXPECT_FALSE(q.setDone(4, 1));
}
