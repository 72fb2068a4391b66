// The naming drills' answer rules: metals and non-metals, the order of the
// element drill's questions, the typed -IDE and -ATE words and the key filter
// of their box.
#include <gtest/gtest.h>

#include "shell/model/answer_logic.h"
#include "tutorials/naming/model/naming_drills.h"

using namespace naming;

// Tests the drill's rules as plain functions, without opening a page. Literal tables of expected
// results are walked against the model: the element table by index, the answer checks, the step
// numbering, the typed-word comparison, the key filter and the clue builders. A drill step names
// its element by an index into the element table, so the order of that table matters to the step
// test as well as to the first one.
TEST(NamingDrills, EachElementIsAMetalOrANonMetal)
{
    struct { const char* name; bool metal; } expected[] = {
        {"COPPER", true},    {"ALUMINIUM", true}, {"BROMINE", false}, {"CALCIUM", true},
        {"SULFUR", false},   {"IODINE", false},   {"SODIUM", true},   {"FLUORINE", false},
        {"LEAD", true},      {"IRON", true},      {"POTASSIUM", true}, {"OXYGEN", false},
        {"ZINC", true},      {"MAGNESIUM", true}, {"CHLORINE", false}, {"SILVER", true},
    };
    const auto& table = drillElements();
    // k indexes both tables, so the expected rows must stand in the model's order, one for each
    // element.
    for (int k = 0; k < DrillElementCount; ++k) {
        const DrillElement& e = table[std::size_t(k)];
        EXPECT_STREQ(e.name, expected[k].name);
        EXPECT_EQ(metalAnswerIsRight(e, MetalButton), expected[k].metal) << e.name;
        // Both buttons are asked, since their verdicts must be opposite: for BROMINE the metal
        // button is wrong and the non-metal button right.
        EXPECT_EQ(metalAnswerIsRight(e, NonMetalButton), !expected[k].metal) << e.name;
        // Every non-metal of the drill is asked for its -IDE word, and only they.
        EXPECT_EQ(e.followUp == FollowUp::IdeWord, !e.metal) << e.name;
        // A metal has no -IDE word and gets an empty string, so COPPER gives true on both sides
        // and BROMINE false on both.
        EXPECT_EQ(ideWordFor(e.name).empty(), e.metal) << e.name;
    }
}

TEST(NamingDrills, StepsAskEachElementThenItsFollowUpAndStep26Leaves)
{
    using K = DrillStep;
    // Sixteen elements, four word-position questions and six -IDE words make the 26 steps, 0 to
    // 25. Step and element numbers drift apart as follow-ups come in: BROMINE is element 2 but
    // step 3, and its word is step 4.
    struct { K::Kind kind; const char* element; } steps[] = {
        {K::Element, "COPPER"},     {K::WordPosition, "COPPER"}, {K::Element, "ALUMINIUM"},
        {K::Element, "BROMINE"},    {K::IdeWord, "BROMINE"},     {K::Element, "CALCIUM"},
        {K::Element, "SULFUR"},     {K::IdeWord, "SULFUR"},      {K::Element, "IODINE"},
        {K::IdeWord, "IODINE"},     {K::Element, "SODIUM"},      {K::Element, "FLUORINE"},
        {K::IdeWord, "FLUORINE"},   {K::Element, "LEAD"},        {K::WordPosition, "LEAD"},
        {K::Element, "IRON"},       {K::Element, "POTASSIUM"},   {K::WordPosition, "POTASSIUM"},
        {K::Element, "OXYGEN"},     {K::IdeWord, "OXYGEN"},      {K::Element, "ZINC"},
        {K::Element, "MAGNESIUM"},  {K::Element, "CHLORINE"},    {K::IdeWord, "CHLORINE"},
        {K::Element, "SILVER"},     {K::WordPosition, "SILVER"},
    };
    for (int s = 0; s < 26; ++s) {
        const DrillStep d = drillStep(s);
        EXPECT_EQ(d.kind, steps[s].kind) << "step " << s;
        EXPECT_STREQ(drillElements()[std::size_t(d.element)].name, steps[s].element) << "step " << s;
    }
    EXPECT_EQ(drillLeaveStep(), 26);
    EXPECT_EQ(drillStep(26).kind, K::Leave);
    // A step well beyond the end still means leaving, so a counter that overshoots 26 does not
    // index the table.
    EXPECT_EQ(drillStep(40).kind, K::Leave);
}

TEST(NamingDrills, OnlyTheFirstWordIsRightForAMetal)
{
    EXPECT_TRUE(wordPositionIsRight(FirstWordButton));
    EXPECT_FALSE(wordPositionIsRight(SecondWordButton));
}

TEST(NamingDrills, TypedWordsInAnyCaseWithSulfursSecondSpellingOnly)
{
    // Case is ignored but blanks are not trimmed. The "PH" spelling excuses only the stem, so
    // SULPHATE still fails where SULFIDE is expected.
    struct { const char* typed; const char* expected; bool right; } cases[] = {
        {"BROMIDE", "BROMIDE", true},     {"bromide", "BROMIDE", true},   {"BroMide", "BROMIDE", true},
        {"SULFIDE", "SULFIDE", true},     {"sulphide", "SULFIDE", true},  {"SulPhIde", "SULFIDE", true},
        {"SULPHATE", "SULFIDE", false},   {"SULFATE", "SULFIDE", false},  {"SULPHUR", "SULFIDE", false},
        {"NITRATE", "NITRATE", true},     {"nitrate", "NITRATE", true},   {"NITRIDE", "NITRATE", false},
        {"SULFATE", "SULFATE", true},     {"sulphate", "SULFATE", true},  {"SULPHIDE", "SULFATE", false},
        {"CARBONATE", "CARBONATE", true}, {"OXIDE", "OXIDE", true},       {"OXIDE ", "OXIDE", false},
        {"BROMIDE ", "BROMIDE", false},   {" BROMIDE", "BROMIDE", false}, {"SULPHIDE ", "SULFIDE", false},
        {"SULPHATE ", "SULFATE", false},  {"", "IODIDE", false},          {"IODIDE.", "IODIDE", false},
        // "PH" for "F" belongs to sulfur's words alone.
        {"PHLUORIDE", "FLUORIDE", false}, {"PHOSFATE", "PHOSPHATE", false}, {"PHOSPHATE", "PHOSPHATE", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedWordIsRight(c.typed, c.expected), c.right) << '"' << c.typed << "\" for " << c.expected;
}

TEST(NamingDrills, TheAteDrillAsksFourNonMetalsInOrder)
{
    const char* expected[4][2] = {
        {"NITROGEN", "NITRATE"}, {"PHOSPHORUS", "PHOSPHATE"}, {"CARBON", "CARBONATE"}, {"SULFUR", "SULFATE"}};
    for (int k = 0; k < AteElementCount; ++k) {
        EXPECT_STREQ(ateElements()[std::size_t(k)].name, expected[k][0]);
        EXPECT_EQ(ateWordFor(expected[k][0]), expected[k][1]);
    }
    // An element outside the drill in question gives an empty string. SULFUR has a word in both
    // drills, while CHLORINE has no -ATE word here and NITROGEN no -IDE word.
    EXPECT_EQ(ateWordFor("CHLORINE"), "");
    EXPECT_EQ(ideWordFor("SULFUR"), "SULFIDE");
    EXPECT_EQ(ideWordFor("NITROGEN"), "");
}

TEST(NamingDrills, TheWordBoxTakesTwelveLettersButAFullStopAtAnyLength)
{
    using shell::filterLetterKey;
    // The filter sees the text as it is before the key. With eleven characters a letter still fits
    // as the twelfth; with twelve it is refused.
    const std::string full(WordBoxLength, 'A');
    const std::string eleven(WordBoxLength - 1, 'A');
    // The result is the key itself when accepted and 0 when swallowed. A blank counts against the
    // length like a letter, while a digit or hyphen is refused even with room left.
    struct { int key; const std::string* text; int result; } cases[] = {
        {'s', &eleven, 's'}, {' ', &eleven, ' '}, {'s', &full, 0}, {'S', &full, 0}, {' ', &full, 0},
        {'.', &full, '.'},   {shell::KeyBackspace, &full, shell::KeyBackspace},
        {shell::KeyEnter, &full, shell::KeyEnter}, {'7', &eleven, 0}, {'-', &eleven, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::filterLetterKey(c.key, WordBoxLength, *c.text), c.result)
            << "key " << c.key << " after " << c.text->size() << " characters";
}

TEST(NamingDrills, CluesNameTheElementAndTheExpectedWord)
{
    const auto& table = drillElements();
    // metalClue gets only the element, so the wording follows from its kind: table[0] is a metal,
    // table[2] a non-metal.
    const Lines8 metal = metalClue(table[0]);
    EXPECT_EQ(metal, (Lines8{"No !!", "COPPER", "is a", "metal", "", "", "", ""}));
    const Lines8 nonMetal = metalClue(table[2]);
    EXPECT_EQ(nonMetal, (Lines8{"", "BROMINE", "is not a", "metal !", "", "", "", ""}));
    // Clues have eight lines, with empty strings for the unused ones. These blanks are part of the
    // comparison: the -ATE clue starts one line lower than the -IDE clue.
    EXPECT_EQ(ideClue("SULFUR", "SULFIDE"),
              (Lines8{"The ending of", "SULFUR", "is changed to IDE", "", "that is", "SULFIDE", "", ""}));
    EXPECT_EQ(ateClue("CARBON", "CARBONATE"),
              (Lines8{"", "The ending of", "CARBON", "is changed to ATE", "", "that is", "CARBONATE", ""}));
}
