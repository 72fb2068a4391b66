// The balancing tutorial's rules: which typed texts read as a number, how a
// typed cell judges entries on the pages that count tries and on the page
// that does not, the yes/no keys and the tick plans of the animations.
#include <gtest/gtest.h>

#include "tutorials/balancing/model/betut_rules.h"

using namespace balancing;

TEST(BalancingRules, WhatReadsAsANumber)
{
    struct Case { const char* text; bool number; };
    // A sign, a bare point on either side of the digits and an exponent are accepted, but at least
    // one digit must stand in the number and, after an "e", in the exponent. Blanks are not
    // trimmed, so " 1" and "1 " both fail.
    const Case cases[] = {
        {"1", true},     {"32", true},   {"01", true},   {"-2", true},   {"+3", true},  {"2.", true},
        {".5", true},    {"-0.5", true}, {"1e3", true},  {"2E-1", true}, {"a", false},  {"-", false},
        {"+", false},    {".", false},   {" ", false},   {"", false},    {" 1", false}, {"1 ", false},
        {"1a", false},   {"e3", false},  {"1e", false},  {"1e+", false}, {"1.2.3", false}, {"--1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadsAsNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(BalancingRules, ACountingCellErasesNonNumbersAndOpensItsClueFromTheFourthWrongNumber)
{
    // A judge built without arguments counts tries; the silent test below passes {false, 0}
    // instead.
    CellJudge judge;
    judge.open();
    EXPECT_EQ(judge.judge("", "1"), CellOutcome::Ignore);
    EXPECT_EQ(judge.judge("a", "1"), CellOutcome::Erase);
    EXPECT_EQ(judge.judge(".", "1"), CellOutcome::Erase);
    // The empty text and the two non-numbers leave the count at 0, so "3" below is the first wrong
    // number and "2" the fourth.
    EXPECT_EQ(judge.tries(), 0);
    EXPECT_EQ(judge.judge("3", "1"), CellOutcome::Wrong);
    // The match is by text, not by value: "01" reads as a number, so it is not erased, yet it is
    // wrong for "1" and uses up a try.
    EXPECT_EQ(judge.judge("01", "1"), CellOutcome::Wrong);
    EXPECT_EQ(judge.judge("32", "1"), CellOutcome::Wrong);
    EXPECT_EQ(judge.judge("2", "1"), CellOutcome::WrongWithClue);
    EXPECT_EQ(judge.judge("5", "1"), CellOutcome::WrongWithClue);
    EXPECT_EQ(judge.judge("1", "1"), CellOutcome::Right);
    // A cell opened again starts counting afresh.
    judge.open();
    EXPECT_EQ(judge.judge("3", "4"), CellOutcome::Wrong);
    EXPECT_EQ(judge.tries(), 1);
}

TEST(BalancingRules, ASilentCellErasesEveryWrongEntryAndNeverOpensAClue)
{
    CellJudge judge({false, 0});
    judge.open();
    // Six wrong entries go past the fourth, where a counting cell would open its clue.
    for (const char* wrong : {"3", "a", "01", "9", "8", "7"})
        EXPECT_EQ(judge.judge(wrong, "2"), CellOutcome::Erase) << wrong;
    EXPECT_EQ(judge.judge("", "2"), CellOutcome::Ignore);
    EXPECT_EQ(judge.judge("2", "2"), CellOutcome::Right);
}

TEST(BalancingRules, TickPlansEndOnTheirLastTickWhateverCountFollows)
{
    EXPECT_FALSE(FlashErases(0));
    EXPECT_TRUE(FlashErases(1));
    // The index is the tick. Entries past the stopping tick check that a late tick repeats the
    // last step instead of starting the plan over.
    const BlinkStep blink[] = {BlinkStep::Nothing, BlinkStep::Hide, BlinkStep::Show, BlinkStep::Hide,
                               BlinkStep::ShowAndStop, BlinkStep::ShowAndStop};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(RowBoxBlink(t), blink[t]) << t;
    const ReplayStep replay[] = {ReplayStep::Clear, ReplayStep::DrawFirst, ReplayStep::DrawSecond, ReplayStep::Stop,
                                 ReplayStep::Stop, ReplayStep::Stop};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(HClReplay(t), replay[t]) << t;
}

TEST(BalancingRules, YesAndNoKeys)
{
    struct Case { int key; int answer; };
    // Answer 0 is yes, 1 is no, and -1 means the key answers nothing, as with 13, the code of
    // Enter.
    for (const Case& c : {Case{'y', 0}, {'Y', 0}, {'n', 1}, {'N', 1}, {'x', -1}, {' ', -1}, {13, -1}, {'1', -1}})
        EXPECT_EQ(YesNoKeyAnswer(c.key), c.answer) << c.key;
}
