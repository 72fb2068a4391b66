/*
 * Tests how a wrongly written formula is turned into a clue. diagnoseFormula tries numbered rules
 * in order and the first that fits names a box letter; clueBox turns that letter, and for some
 * boxes an inserted text, into eight lines; checkTutorialFormula combines the right-or-wrong
 * verdict with the clue. The last test runs each ion pair the quiz allows through the same path,
 * so the ion tables, the formula types and the rules have to agree with one another.
 */
#include <gtest/gtest.h>

#include "formulas/model/formula_diagnosis.h"
#include "formulas/model/formula_quiz_logic.h"
#include "formulas/model/formula_type.h"

using namespace formulas;

namespace {

// Which of the eight lines carries the text a box shows.
int shownLine(char box)
{
    // The numbers are indexes into the eight lines, counted from 0. A result of -1 stands for a
    // box that has no inserted text to look for.
    switch (box) {
    case 'g': return 1;
    case 'r': return 4;
    case 'p': case 't': return 5;
    default: return -1;
    }
}

} // namespace

TEST(findInFormula, FirstPlaceExactlyOrZero)
{
    // Positions count from 1, which leaves 0 free to mean not found. The search heeds case, so "o"
    // is not in Na2O.
    EXPECT_EQ(findInFormula("O", "Na2O"), 4);
    EXPECT_EQ(findInFormula("NH4", "(NH4)2SO4"), 2);
    EXPECT_EQ(findInFormula("o", "Na2O"), 0);
    EXPECT_EQ(findInFormula("Cl", ""), 0);
}

TEST(diagnoseFormula, FirstFittingRuleChoosesTheClue)
{
    // The columns are typed formula, cation, anion, formula type, number of the first fitting
    // rule, box letter and inserted text. The type changes the verdict: FeF2 is the answer for
    // type 7 but stops at rule 21 for type 9. A box can serve several rules, as 'l' does for 12,
    // 13, 14 and 16.
    struct { const char* g; const char* c; const char* a; int t; int rule; char box; const char* shown; } cases[] = {
        {"", "Na", "O", 3, 1, 'a', ""},
        {"na2O", "Na", "O", 3, 2, 'b', ""},
        {"2NaO", "Na", "O", 3, 2, 'b', ""},
        {")NaCl", "Na", "Cl", 1, 2, 'b', ""},
        {"cao", "Ca", "O", 1, 2, 'b', ""},
        {"AlOH3", "Al", "OH", 10, 3, 'c', ""},
        {"Al(OH3", "Al", "OH", 10, 3, 'c', ""},
        {"(Na)2O", "Na", "O", 3, 4, 'd', ""},
        // Type 2 is even but written without brackets.
        {"Ca(O)", "Ca", "O", 2, 4, 'd', ""},
        {"Ca(SO4)", "Ca", "SO4", 2, 4, 'd', ""},
        {"K2O", "Na", "O", 3, 5, 'e', ""},
        {"ONa2", "Na", "O", 3, 6, 'g', "Na"},
        {"Na2", "Na", "O", 3, 7, 'f', ""},
        // An anion's letters inside the cation's symbol are not the anion.
        {"Fe2", "Fe", "F", 7, 7, 'f', ""},
        {"Na3", "Na", "N", 5, 7, 'f', ""},
        {"(NH4)3", "NH4", "N", 6, 7, 'f', ""},
        {"Na2O1", "Na", "O", 3, 8, 'h', ""},
        {"SO4(NH4)2", "NH4", "SO4", 4, 9, 'i', ""},
        {"NaNaO", "Na", "O", 3, 10, 'j', ""},
        {"Na2OO", "Na", "O", 3, 11, 'k', ""},
        {"FeFF2", "Fe", "F", 7, 11, 'k', ""},
        {"Al2Cl3", "Al", "Cl", 9, 12, 'l', ""},
        {"Mg2Cl2", "Mg", "Cl", 7, 12, 'l', ""},
        {"NaO", "Na", "O", 3, 13, 'n', ""},
        {"Na3O", "Na", "O", 3, 13, 'l', ""},
        {"AlO3", "Al", "O", 11, 13, 'n', ""},
        {"Al3O3", "Al", "O", 11, 13, 'l', ""},
        {"(NH4SO4)2", "NH4", "SO4", 4, 14, 'r', "POSITIVE ion."},
        {"(NH4)SO4", "NH4", "SO4", 4, 14, 'p', "(NH4)"},
        {"(NH4)3SO4", "NH4", "SO4", 4, 14, 'l', ""},
        {"MgN2", "Mg", "N", 13, 15, 'n', ""},
        {"Mg2N2", "Mg", "N", 13, 15, 'm', ""},
        {"Na2N", "Na", "N", 5, 15, 'm', ""},
        {"(NH4PO4)3", "NH4", "PO4", 6, 16, 'r', "POSITIVE ion."},
        {"(NH4)PO4", "NH4", "PO4", 6, 16, 'p', "(NH4)"},
        {"(NH4)2PO4", "NH4", "PO4", 6, 16, 'l', ""},
        // The bracket's number is read just after the bracket, wherever it stands.
        {"X(NH4)3PO4", "NH4", "PO4", 6, 17, 'g', "(NH4)"},
        {"X(NH4)2SO4", "NH4", "SO4", 4, 17, 'g', "(NH4)"},
        {"Na2O2", "Na", "O", 3, 18, 'q', ""},
        {"CaO2", "Ca", "O", 2, 18, 'q', ""},
        {"MgCl", "Mg", "Cl", 7, 19, 'o', ""},
        {"MgCl3", "Mg", "Cl", 7, 19, 'q', ""},
        {"Mg3N3", "Mg", "N", 13, 19, 'q', ""},
        {"FeF3", "Fe", "F", 7, 19, 'q', ""},
        {"FeF", "Fe", "F", 7, 19, 'o', ""},
        {"Mg(OH)", "Mg", "OH", 8, 20, 'p', "(OH)"},
        {"Mg(OH)3", "Mg", "OH", 8, 20, 'q', ""},
        {"Mg(OH2)", "Mg", "OH", 8, 20, 'r', "NEGATIVE ion."},
        {"Ca3(PO4)", "Ca", "PO4", 14, 20, 'p', "(PO4)"},
        {"AlCl", "Al", "Cl", 9, 21, 'o', ""},
        {"AlCl2", "Al", "Cl", 9, 21, 'q', ""},
        {"Al2O2", "Al", "O", 11, 21, 'q', ""},
        {"FeF2", "Fe", "F", 9, 21, 'q', ""},
        {"Al(OH)", "Al", "OH", 10, 22, 'p', "(OH)"},
        {"Al(OH)2", "Al", "OH", 10, 22, 'q', ""},
        {"Al2(SO4)", "Al", "SO4", 12, 22, 'p', "(SO4)"},
        {"Al2(SO4)2", "Al", "SO4", 12, 22, 'q', ""},
        {"Al2O3X", "Al", "O", 11, 23, 's', ""},
        {"NaClX", "Na", "Cl", 1, 23, 's', ""},
        {"(NH4)2SO4", "NH4", "SO4", 4, 23, 't', "(NH4)2SO4"},
        {"Mg(OH)2", "Mg", "OH", 8, 23, 't', "Mg(OH)2"},
        {"CaO", "Ca", "O", 2, 23, 't', "CaO"},
        {"CaO", "Ca", "O", 1, 23, 't', "CaO"},
        {"FeF2", "Fe", "F", 7, 23, 't', "FeF2"},
        {"FeF3", "Fe", "F", 9, 23, 't', "FeF3"},
        {"Na3N", "Na", "N", 5, 23, 't', "Na3N"},
        {"(NH4)3N", "NH4", "N", 6, 23, 't', "(NH4)3N"},
    };
    for (auto& c : cases) {
        FormulaClue clue = diagnoseFormula(c.g, c.c, c.a, c.t);
        // EXPECT lets the table run on after a failure, so the trace is needed to tell which
        // formula and type failed.
        SCOPED_TRACE(std::string(c.g) + " for type " + std::to_string(c.t));
        EXPECT_EQ(clue.rule, c.rule);
        EXPECT_EQ(clue.box, c.box);
        // Both sides hold lines laid out for the same box, so a text put on the wrong line could
        // still match; the check by line number below catches that.
        EXPECT_EQ(clue.lines, clueBox(c.box, c.shown));
        if (shownLine(c.box) >= 0) {
            EXPECT_EQ(clue.lines[static_cast<std::size_t>(shownLine(c.box))], c.shown);
        }
    }
}

TEST(clueBox, TextsStandExactlyWithTheirBlanks)
{
    EXPECT_EQ(clueBox('a'), (ClueLines{"", "Don't be", "LAZY!!!", "", "At least attempt", "to write the ",
                                       "formula.", ""}));
    // Blanks at the end of a line are part of the text and are compared too.
    EXPECT_EQ(clueBox('h')[4], "when you are ");
    EXPECT_EQ(clueBox('n'), (ClueLines{"", "You must put", "a number", "after the", "symbol of the",
                                       "POSITIVE ion.", "", ""}));
    EXPECT_EQ(clueBox('r', "NEGATIVE ion."), (ClueLines{"", "Put brackets", "around the", "symbol of the",
                                                        "NEGATIVE ion.", "", "(   )", ""}));
    EXPECT_EQ(clueBox('t', "Al2O3"), (ClueLines{"", "", "Answer is :", "", "", "Al2O3", "", ""}));
    EXPECT_EQ(clueBox('m')[6], "**3**");
    for (char box = 'a'; box <= 't'; ++box) {
        ClueLines lines = clueBox(box, "X");
        EXPECT_EQ(lines.front(), "") << box;
        EXPECT_EQ(lines.back(), "") << box;
        EXPECT_NE(lines[2] + lines[5], "") << box;
    }
}

TEST(checkTutorialFormula, OnlyTheExactFormulaIsRight)
{
    struct { const char* typed; const char* expected; const char* c; const char* a; int t; bool right; } cases[] = {
        {"Na2O", "Na2O", "Na", "O", 3, true},      {"AlCl3", "AlCl3", "Al", "Cl", 9, true},
        {"CaO", "CaO", "Ca", "O", 1, true},        {"Al2O3", "Al2O3", "Al", "O", 11, true},
        {"Al(OH)3", "Al(OH)3", "Al", "OH", 10, true}, {"na2o", "Na2O", "Na", "O", 3, false},
        {" Na2O", "Na2O", "Na", "O", 3, false},    {"Na2O ", "Na2O", "Na", "O", 3, false},
    };
    for (auto& c : cases) {
        FormulaCheck check = checkTutorialFormula(c.typed, c.expected, c.c, c.a, c.t);
        EXPECT_EQ(check.right, c.right) << c.typed;
        if (!c.right) {
            // A refused formula must come with a box to show, so a letter of 0 is not allowed
            // here.
            EXPECT_NE(check.clue.box, 0) << c.typed;
        }
    }
    // A trailing blank passes every rule and is too long: box s.
    EXPECT_EQ(checkTutorialFormula("Na2O ", "Na2O", "Na", "O", 3).clue.box, 's');
}

// Every question the quiz can ask: its answer is built from the printed
// symbols, is accepted, and passes every rule down to the answer itself.
TEST(diagnoseFormula, EveryQuizAnswerPassesEveryRule)
{
    FormulaQuiz quiz;
    quiz.fillIonTables();
    int pairs = 0;
    // Ion rows are numbered from 1 up to and including the count, and fillIonTables has to run
    // before the counts and rows are read.
    for (int ci = 1; ci <= quiz.CationCount; ++ci) {
        for (int ai = 1; ai <= quiz.AnionCount; ++ai) {
            const auto& c = quiz.cationAt(ci);
            const auto& a = quiz.anionAt(ai);
            if (!quizAllowsPair(c, a))
                continue;
            int type = formulaTypeOf(c, a);
            // Type 0 means that the pair has no formula type. The filter above must already have
            // skipped such pairs, so one that gets this far stops the test.
            ASSERT_NE(type, 0);
            // Counted after the filter, for the total at the end: 11 cations times 12 anions are
            // 132, and less 4 and 2 leaves 126.
            ++pairs;
            std::string e = expectedFormula(type, c, a);
            SCOPED_TRACE(e);
            EXPECT_EQ(e.find("11"), std::string::npos); // never the iron codes
            FormulaClue clue = diagnoseFormula(e, c.Symbol, a.Symbol, type);
            // Rule 23 alone does not prove the answer right, since a formula that is too long also
            // ends there, with box 's'. The letter 't' tells the two apart.
            EXPECT_EQ(clue.rule, 23);
            EXPECT_EQ(clue.box, 't');
            EXPECT_TRUE(checkTutorialFormula(e, e, c.Symbol, a.Symbol, type).right);
        }
    }
    // Al and iron(III) have no type with N or PO4; H goes with neither OH nor N.
    EXPECT_EQ(pairs, 11 * 12 - 2 * 2 - 2);
}
