/*
 * Checks the quiz answer rules without opening a page: the praise texts, the drawing of unused
 * indices, the key filters and the comparison of typed answers. Where one exact draw matters, a
 * test feeds numbers through ScriptedRandom; where only the spread or the absence of repeats
 * matters, it uses the program's own generator after seeding it. The used flags live in a vector
 * that the test owns and hands back on each draw, and pickUnusedIndex sets the flag of the index
 * it returns.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/model/answer_logic.h"
#include "shell/model/scripted_random.h"

using namespace shell;

TEST(Praise, EachDrawNumberGivesItsText)
{
    const char* expected[] = {"** Brilliant **", "Fantastic !!", "! Well Done !",
                              "!* Marvellous *!", "!! Excellent !!", "*!* Very good *!*"};
    for (int k = 0; k < 6; ++k) {
        // pick gives the middle of the k-th sixth: for k = 2 it is 2.5 / 6, about 0.417, which
        // times 6 is 2.5 and cuts down to 2.
        ScriptedRandom r({pick(k, 6)});
        EXPECT_EQ(randomPraise(r.fn()), expected[k]);
        EXPECT_EQ(*r.taken, 1u);
    }
    // The ends of the range: 0.9999999 * 6 is 5.9999994, which must still cut down to 5 and not
    // reach past the last text. Both calls of fn() share one counter, so the second call gets the
    // second number.
    ScriptedRandom edge({0.0, 0.9999999});
    EXPECT_EQ(randomPraise(edge.fn()), expected[0]);
    EXPECT_EQ(randomPraise(edge.fn()), expected[5]);
}

TEST(pickUnusedIndex, NeverRepeatsAndReturnsMinusOneWhenFull)
{
    forms::RandomizeWith(7);
    std::vector<bool> used;
    clearUsedFlags(used, 20);
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        int k = pickUnusedIndex(20, used, forms::ProgramRandom());
        // ASSERT and not EXPECT, because used[k] below would be read out of range if k were -1 or
        // 20.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 20);
        EXPECT_TRUE(seen.insert(k).second) << "repeated " << k;
        EXPECT_TRUE(used[k]);
    }
    // Every flag is set: the draw fails at once instead of spinning.
    ScriptedRandom none({});
    EXPECT_EQ(pickUnusedIndex(20, used, none.fn()), -1);
    // The empty script would also report a failure by itself if a draw were taken.
    EXPECT_EQ(*none.taken, 0u);
    // Clearing makes every index free again.
    clearUsedFlags(used, 20);
    ScriptedRandom again({pick(3, 20)});
    EXPECT_EQ(pickUnusedIndex(20, used, again.fn()), 3);
}

TEST(pickUnusedIndex, SameDrawTwiceGivesTwoIndicesAmongTheFree)
{
    std::vector<bool> used;
    clearUsedFlags(used, 5);
    // With nothing used the draw is Int(Rnd * n) itself.
    ScriptedRandom r({pick(2, 5), pick(2, 5), 0.0, 0.999});
    // The draw is 2.5 / 5 = 0.5. With five free it gives place 2, and with four free 0.5 * 4 = 2,
    // the third free index.
    EXPECT_EQ(pickUnusedIndex(5, used, r.fn()), 2);
    // Now 0, 1, 3, 4 are free; the third of them is 3.
    EXPECT_EQ(pickUnusedIndex(5, used, r.fn()), 3);
    EXPECT_EQ(pickUnusedIndex(5, used, r.fn()), 0); // lowest free
    // Only 1 and 4 are still free: 0.999 * 2 cuts down to 1, the second of them.
    EXPECT_EQ(pickUnusedIndex(5, used, r.fn()), 4); // highest free
    std::vector<bool> empty;
    // The four scripted numbers are used up by now, so a draw for n = 0 would fail the test as
    // well.
    EXPECT_EQ(pickUnusedIndex(0, empty, r.fn()), -1);
}

TEST(pickUnusedIndex, FreeIndicesAreEquallyLikely)
{
    forms::RandomizeWith(11);
    std::vector<int> counts(6, 0);
    for (int trial = 0; trial < 6000; ++trial) {
        // The flags are built anew for each trial, since the call marks the index it draws.
        std::vector<bool> used = {true, false, true, false, false, false};
        ++counts[pickUnusedIndex(6, used, forms::ProgramRandom())];
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    // Four free indices share 6000 trials, 1500 each; 150 is over four standard deviations.
    // Stepping up from a used index to the next free one would give 1 and 3 about 2000 each and
    // fail here.
    for (int i : {1, 3, 4, 5})
        EXPECT_NEAR(counts[i], 1500, 150) << i;
}

TEST(KeyFilters, NumberKeys)
{
    // The text is what the box holds before the key arrives. A result of 0 means the key is
    // dropped; otherwise the key comes back unchanged.
    struct { int key; int maxLen; const char* text; int result; } cases[] = {
        {'5', 2, "", '5'}, {'0', 2, "1", '0'}, {'9', 2, "12", 0},          // third digit dropped
        {KeyBackspace, 2, "12", KeyBackspace}, {KeyEnter, 2, "12", KeyEnter},
        {KeyFullStop, 2, "12", KeyFullStop},                                   // a full stop may follow
        {'a', 2, "", 0}, {' ', 2, "", 0}, {'-', 2, "", 0}, {22, 2, "", 0},     // Ctrl+V is refused
    };
    for (auto& c : cases)
        EXPECT_EQ(filterNumberKey(c.key, c.maxLen, c.text), c.result) << c.key << " on '" << c.text << "'";
}

TEST(KeyFilters, LetterKeys)
{
    // Backspace, Enter and the full stop pass even when the box is full, so a full answer can
    // still be corrected and submitted. The signs in the last row stand just outside A-Z and a-z
    // and catch a range that is one too wide.
    struct { int key; int maxLen; const char* text; int result; } cases[] = {
        {'a', 3, "", 'a'}, {'Z', 3, "AB", 'Z'}, {' ', 3, "AB", ' '},       // a blank while there is room
        {'q', 3, "ABC", 0}, {' ', 3, "ABC", 0},                              // full
        {'7', 3, "", 0}, {'0', 20, "", 0},                                   // digits never
        {KeyBackspace, 3, "ABC", KeyBackspace}, {KeyEnter, 3, "ABC", KeyEnter}, {KeyFullStop, 3, "ABC", KeyFullStop},
        {'@', 3, "", 0}, {'[', 3, "", 0}, {'`', 3, "", 0}, {'{', 3, "", 0}, {233, 3, "", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(filterLetterKey(c.key, c.maxLen, c.text), c.result) << c.key << " on '" << c.text << "'";
}

TEST(KeyFilters, LimitsCountCharactersNotBytes)
{
    EXPECT_EQ(characterCount("\xc3\xa9t\xc3\xa9"), 3); // "été"
    // The text is five bytes long, so a limit of 4 counted in bytes would refuse this key.
    EXPECT_EQ(filterLetterKey('a', 4, "\xc3\xa9t\xc3\xa9"), 'a');
}

TEST(TypedAnswers, NumbersAreComparedAsExactDigits)
{
    // The comparison is on text, not value: "02" is wrong for 2, and an empty box does not count
    // as 0.
    struct { const char* typed; long long expected; bool right; } cases[] = {
        {"2", 2, true}, {"12", 12, true}, {"02", 2, false}, {"2.", 2, false}, {" 2", 2, false},
        {"2 ", 2, false}, {"", 2, false}, {"", 0, false}, {"0", 0, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(numberAnswerIsRight(c.typed, c.expected), c.right) << "'" << c.typed << "'";
}

TEST(TypedAnswers, WordsUpperCasedOnlyWhereAsked)
{
    // The last argument upper-cases the typed text only, so the expected word must already be in
    // capitals when it is true. Blanks at the end or doubled inside are not forgiven.
    EXPECT_TRUE(wordAnswerIsRight("calcium oxide", "CALCIUM OXIDE", true));
    EXPECT_FALSE(wordAnswerIsRight("calcium oxide", "CALCIUM OXIDE", false));
    EXPECT_FALSE(wordAnswerIsRight("CALCIUM OXIDE ", "CALCIUM OXIDE", true));
    EXPECT_FALSE(wordAnswerIsRight("CALCIUM  OXIDE", "CALCIUM OXIDE", true));
    EXPECT_TRUE(wordAnswerIsRight("Fe", "Fe", false));
    EXPECT_EQ(upperCase("Na, cl. 2"), "NA, CL. 2");
}
