/*
 * Feeds key codes to the formula box's key handling and compares the new text, the key passed on
 * and the redraw flag with expected values. The text is passed in and handed back, so typing is a
 * chain of calls, each taking the last result. Separate cases cover the key-down filter and the
 * splitting of a finished formula into plain and subscript runs.
 */
#include <gtest/gtest.h>

#include "formulas/model/formula_keys.h"

using namespace formulas;

TEST(FormulaKeys, WhichKeysReachTheText)
{
    struct { int key; FormulaKey kind; } cases[] = {
        {'a', FormulaKey::Normal},    {'z', FormulaKey::Normal},    {'A', FormulaKey::Normal},
        {'Z', FormulaKey::Normal},    {'(', FormulaKey::Normal},    {')', FormulaKey::Normal},
        {'0', FormulaKey::Subscript}, {'9', FormulaKey::Subscript}, {8, FormulaKey::Backspace},
        {' ', FormulaKey::Dropped},   {'+', FormulaKey::Dropped},   {'-', FormulaKey::Dropped},
        {'.', FormulaKey::Dropped},   {13, FormulaKey::Dropped},    {27, FormulaKey::Dropped},
        {22, FormulaKey::Dropped},    {'[', FormulaKey::Dropped},   {'@', FormulaKey::Dropped},
        {200, FormulaKey::Dropped},   {0, FormulaKey::Dropped},
    };
    for (auto& c : cases) {
        FormulaKeyEffect e = applyFormulaKey("Na", c.key);
        EXPECT_EQ(e.kind, c.kind) << c.key;
        // A dropped key must do both: report 0 in place of its code and leave the text as it was.
        if (c.kind == FormulaKey::Dropped) {
            EXPECT_EQ(e.keyAscii, 0) << c.key;
            EXPECT_EQ(e.text, "Na") << c.key;
        } else {
            EXPECT_EQ(e.keyAscii, c.key) << c.key;
        }
    }
}

TEST(FormulaKeys, TypingAndBackspace)
{
    std::string text;
    for (char ch : std::string("Al(OH) 3+"))
        text = applyFormulaKey(text, ch).text;
    // Nine keys leave seven characters, because the blank and the plus are dropped.
    EXPECT_EQ(text, "Al(OH)3");

    FormulaKeyEffect back = applyFormulaKey("Na2", 8);
    EXPECT_EQ(back.text, "Na");
    EXPECT_TRUE(back.redraw);
    FormulaKeyEffect empty = applyFormulaKey("", 8);
    EXPECT_EQ(empty.text, "");
    EXPECT_FALSE(empty.redraw);
    // A typed digit asks for no redraw, and neither does Backspace on empty text; Backspace that
    // removes a character does.
    EXPECT_FALSE(applyFormulaKey("Na", '2').redraw);
}

TEST(FormulaKeys, KeysThatWouldMoveTheCaretAreDropped)
{
    struct { int code; bool passes; } cases[] = {
        {37, false}, {36, false}, {38, false}, {46, false},
        {39, true}, {40, true}, {35, true}, {65, true}, {8, true}, {13, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(formulaKeyDownPasses(c.code), c.passes) << c.code;
}

TEST(formulaRuns, DigitsAreSubscriptRuns)
{
    auto show = [](std::string_view text) {
        std::string out;
        for (const FormulaRun& run : formulaRuns(text))
            out += (run.subscript ? "_" : "") + run.text + "|";
        return out;
    };
    EXPECT_EQ(show("Al(OH)3"), "Al(OH)|_3|");
    EXPECT_EQ(show("C12H22O11"), "C|_12|H|_22|O|_11|");
    // Neighbouring characters of one kind share a run, so brackets stay with the letters beside
    // them.
    EXPECT_EQ(show("(NH4)2SO4"), "(NH|_4|)|_2|SO|_4|");
    EXPECT_EQ(show("12"), "_12|");
    EXPECT_EQ(show(""), "");
    EXPECT_DOUBLE_EQ(subscriptFontSize(60), 40);
    EXPECT_DOUBLE_EQ(subscriptDrop(90), 60);
}
