/*
 * Tests the logic of the quiz on compounds and the symbols of their elements, with no page on
 * screen. Tables, key filter and answer checks run on fixed cases; the quiz object is driven
 * through startSet, askQuestion and the submit calls, with a seeded generator over many sets or
 * with a script of draws. The scripted tests depend on the exact order in which the quiz draws, so
 * a draw added or moved in the logic shifts the values that follow it.
 */
#include <gtest/gtest.h>

#include <set>

#include "formulas/model/compound_quiz_logic.h"
#include "shell/model/answer_logic.h"
#include "shell/model/scripted_random.h"

using namespace formulas;

TEST(CompoundTables, AgreeWithTheElementTable)
{
    // A name found in neither list gives "?", which is no element's symbol, so a misspelt table
    // entry fails instead of passing unseen.
    auto symbolOf = [](const std::string& name) -> std::string {
        for (const Element& e : commonElements())
            if (name == e.name)
                return e.symbol;
        for (const Element& e : firstTwentyElements())
            if (name == e.name)
                return e.symbol;
        return "?";
    };
    for (const Metal& m : metals())
        EXPECT_EQ(symbolOf(m.name), m.symbol) << m.name;
    for (const Partner& p : idePartners())
        EXPECT_EQ(symbolOf(p.element), p.symbol) << p.element;
    for (const Partner& p : atePartners())
        EXPECT_EQ(symbolOf(p.element), p.symbol) << p.element;
}

TEST(CompoundQuiz, SymbolKeyFilter)
{
    struct { int key; int limit; const char* text; int result; bool enter; } cases[] = {
        {'C', 2, "", 'C', false}, {'u', 2, "C", 'u', false}, {'l', 2, "Cu", 0, false},
        {' ', 2, "", 0, false},                   // no blanks in a symbol box
        {' ', 3, "", ' ', false}, {' ', 3, "abc", 0, false},
        {'2', 2, "", 0, false}, {'+', 2, "", 0, false},
        {shell::KeyEnter, 2, "Cu", 0, true},     // Enter is taken out and reported
        {shell::KeyBackspace, 2, "Cu", shell::KeyBackspace, false}, {'.', 2, "Cu", '.', false},
    };
    for (auto& c : cases) {
        // Starts as the opposite of the expected value, so the filter must write the flag on each
        // call, for ordinary keys as well as for Enter.
        bool enter = !c.enter;
        EXPECT_EQ(filterSymbolKey(c.key, c.limit, c.text, enter), c.result) << c.key << " on '" << c.text << "'";
        EXPECT_EQ(enter, c.enter) << c.key;
    }
}

TEST(CompoundQuiz, ThreeBoxesInAnyOrder)
{
    using B = std::array<std::string, 3>;
    // The empty third string belongs to the answer: a two-element compound needs one box left
    // blank, wherever that is. Repeats count, so Cu, Cu, Cl is wrong although both right symbols
    // are there.
    const B copperChloride{"Cu", "Cl", ""}, sodiumNitrate{"Na", "N", "O"};
    struct { B typed; const B& expected; bool right; } cases[] = {
        {{"Cu", "Cl", ""}, copperChloride, true}, {{"", "Cu", "Cl"}, copperChloride, true},
        {{"Cl", "", "Cu"}, copperChloride, true}, {{"cu", "Cl", ""}, copperChloride, false},
        {{"Cu", "Cu", "Cl"}, copperChloride, false}, {{"Cu", "Cl", "O"}, copperChloride, false},
        {{"O", "Na", "N"}, sodiumNitrate, true}, {{"Na", "N", ""}, sodiumNitrate, false},
        {{"Na", "N", "o"}, sodiumNitrate, false}, {{"", "", ""}, copperChloride, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(symbolsAreRight(c.typed, c.expected), c.right)
            << c.typed[0] << "," << c.typed[1] << "," << c.typed[2];
}

namespace {

// Builds a question straight from table rows, without draws. The kind and the row must be set
// before partner() is called, because they decide which compound word it finds.
CompoundQuiz named(int kind, int metal, int partner)
{
    CompoundQuiz q;
    q.CompoundKind = kind;
    q.MetalRow = metal;
    (kind == 0 ? q.IdeRow : q.AteRow) = partner;
    q.ExpectedAnswer = std::string(metals()[metal].name) + " " + q.partner().compoundName;
    return q;
}

} // namespace

TEST(CompoundQuiz, TypedNames)
{
    // Case is ignored but blanks are not: a doubled or trailing one is wrong. SULPH and SULF count
    // as the same spelling, while PHLUORIDE is refused and PHOSPHATE keeps its own PH.
    struct { int kind, metal, partner; const char* typed; bool right; } cases[] = {
        {0, 0, 0, "copper chloride", true}, {0, 0, 0, "COPPER  CHLORIDE", false},
        {0, 0, 0, "COPPER CHLORIDE ", false},
        {1, 3, 3, "sodium sulphate", true}, {1, 3, 3, "SODIUM SULFATE", true},
        {0, 7, 3, "Zinc Sulphide", true}, {1, 3, 3, "SODIUM SULPHIDE", false},
        {0, 3, 1, "SODIUM PHLUORIDE", false}, {1, 3, 1, "SODIUM PHOSPHATE", true},
        {1, 3, 0, "SODIUM NITRATE", true}, {1, 3, 0, "SODIUM NITRPHATE", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(named(c.kind, c.metal, c.partner).nameIsRight(c.typed), c.right) << c.typed;
}

TEST(CompoundQuiz, TheFirstQuestionMayBeAnyCompound)
{
    // The lowest draw everywhere: copper and chloride, the first rows, are
    // allowed because nothing has been asked before.
    ScriptedRandom r(std::vector<double>(7, 0.0));
    CompoundQuiz quiz;
    quiz.startSet(r.fn());
    EXPECT_EQ(quiz.QuestionCount, 1);
    EXPECT_EQ(quiz.ExpectedAnswer, "COPPER CHLORIDE");
    EXPECT_EQ(quiz.QuestionPrompt, "What is the name of the compound that is made of these elements?");
    EXPECT_EQ(quiz.ElementLines, (std::array<std::string, 3>{"COPPER", "CHLORINE", ""}));
    EXPECT_EQ(*r.taken, 7u);
}

TEST(CompoundQuiz, NeverWaterNeverTheSameMetalTwiceInARow)
{
    forms::RandomizeWith(9);
    CompoundQuiz quiz;
    std::set<std::string> seen;
    // NoRow lets the first comparison pass. The variable lives outside the set loop, so the tenth
    // metal of one set is also compared with the first of the next.
    int lastMetal = NoRow;
    for (int set = 0; set < 100; ++set) {
        quiz.startSet(forms::ProgramRandom());
        for (int q = 1; q <= 10; ++q) {
            EXPECT_NE(quiz.MetalRow, lastMetal);
            lastMetal = quiz.MetalRow;
            const std::string name = std::string(metals()[quiz.MetalRow].name) + " " + quiz.partner().compoundName;
            EXPECT_NE(name, "HYDROGEN OXIDE");
            EXPECT_NE(name, "HYDROGEN HYDROXIDE");
            seen.insert(name);
            EXPECT_EQ(quiz.askQuestion(forms::ProgramRandom()), q < 10);
        }
    }
    // Eleven metals times eleven partners (six -IDE, five -ATE) make 121; without the two names
    // for water 119 remain. Whether 1000 questions reach them all depends on the seed and the
    // order of draws.
    EXPECT_EQ(seen.size(), 11u * 11u - 2u); // every other compound turns up
}

TEST(CompoundQuiz, PreviousRowsAreKeptPerTable)
{
    CompoundQuiz quiz;
    // kind 1, direction 1, names, colour, metal 3 (sodium), -ATE 0 (nitrate).
    ScriptedRandom a({0.7, 0.7, 0.0, 0.0, pick(3, 11), pick(0, 5)});
    quiz.startSet(a.fn());
    EXPECT_EQ(quiz.QuestionName, "SODIUM NITRATE");
    EXPECT_EQ(quiz.QuestionPrompt, "Type the symbols of the elements in this compound");
    EXPECT_EQ(quiz.ExpectedSymbols, (std::array<std::string, 3>{"Na", "N", "O"}));
    AnswerOutcome wrong = quiz.submitSymbols({"Na", "N", ""}, a.fn());
    // Each symbol but the last is padded to eight columns: Na gets six blanks and N seven.
    EXPECT_EQ(wrong.message, "The answers are \nNa      N       O");
    // kind 0, direction 1: sodium again is redrawn; chloride.
    ScriptedRandom b({0.0, 0.7, 0.0, 0.0, pick(3, 11), pick(0, 11), pick(0, 6), pick(1, 6)});
    // The fifth draw gives metal 3 again and is thrown away; the sixth gives copper. The last one,
    // pick(1, 6), is left for submitSymbols, which chooses the praise with it.
    quiz.askQuestion(b.fn());
    EXPECT_EQ(quiz.QuestionName, "COPPER CHLORIDE");
    EXPECT_EQ(quiz.ExpectedSymbols, (std::array<std::string, 3>{"Cu", "Cl", ""}));
    AnswerOutcome right = quiz.submitSymbols({"Cu", "", "Cl"}, b.fn());
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.message, "Fantastic !!");
    EXPECT_EQ(quiz.score, 1);
    // kind 1 again: nitrate is still the previous -ATE row, so it is redrawn.
    ScriptedRandom c({0.7, 0.7, 0.0, 0.0, pick(5, 11), pick(0, 5), pick(4, 5)});
    quiz.askQuestion(c.fn());
    EXPECT_EQ(quiz.QuestionName, "MAGNESIUM HYDROXIDE");
    // The Previous fields describe earlier questions, not the present one: hydroxide is row 4 now,
    // yet PreviousAte is still nitrate's 0 from the first question, while the other two come from
    // copper chloride.
    EXPECT_EQ(quiz.PreviousAte, 0);
    EXPECT_EQ(quiz.PreviousIde, 0);
    EXPECT_EQ(quiz.PreviousMetal, 0);
}

TEST(CompoundQuiz, ElementsShownOnePerLineInRandomOrder)
{
    using L = std::array<std::string, 3>;
    // Sodium nitrate as symbols: the metal's line, then the element's among the two left.
    struct { int m, e; L lines; } ate[] = {
        {0, 0, {"Na", "N", "O"}}, {0, 1, {"Na", "O", "N"}}, {1, 0, {"N", "Na", "O"}}, {2, 1, {"O", "N", "Na"}},
    };
    for (auto& c : ate) {
        ScriptedRandom r({0.75, 0.0, 0.75, 0.0, pick(3, 11), pick(0, 5), pick(c.m, 3), pick(c.e, 2)});
        CompoundQuiz quiz;
        quiz.startSet(r.fn());
        EXPECT_EQ(quiz.ElementLines, c.lines) << c.m << c.e;
        EXPECT_EQ(quiz.ExpectedAnswer, "SODIUM NITRATE");
    }
    // Zinc bromide as names: the metal on line 0 or 1, line 2 empty.
    ScriptedRandom r({0.0, 0.0, 0.0, 0.0, pick(7, 11), pick(5, 6), pick(1, 2)});
    CompoundQuiz quiz;
    quiz.startSet(r.fn());
    EXPECT_EQ(quiz.ElementLines, (L{"BROMINE", "ZINC", ""}));
    AnswerOutcome wrong = quiz.submitName("ZINC BROMINE", r.fn());
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.message, "The answer is \nZINC BROMIDE");
}
