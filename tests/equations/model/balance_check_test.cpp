/*
 * Checks how a quiz answer is judged, from the common-divisor test through the help text to the
 * verdict. A verdict needs a table already counted for the same coefficients, which judge arranges
 * for single answers. The last test instead keeps one equation and one table alive through a run
 * of key presses, where applyCoefficient must keep the two in step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "equations/model/balance_check.h"
#include "equations/model/equation_bank.h"

using namespace equations;

namespace {

// Changes and returns a copy, so the const equations in the tests can be reused for each case.
// Entries are taken reactants first, then products.
Equation withCoefficients(Equation e, std::vector<int> c)
{
    for (int i = 1; i <= e.NumReactants; ++i)
        e.Reactants(i).Coefficient = c[i - 1];
    for (int i = 1; i <= e.NumProducts; ++i)
        e.Products(i).Coefficient = c[e.NumReactants + i - 1];
    return e;
}

// Builds a fresh table each time, so no total from an earlier case can leak into the verdict.
QuizVerdict judge(const Equation& e)
{
    AtomTable t = setUpAtomTable(e);
    countAtoms(e, t);
    return checkQuizBalance(t, e);
}

} // namespace

TEST(checkLowestTerms, AcceptsACoefficientOfOneOrNoCommonTwoOrThree)
{
    const Equation mg = getEquation(1, 2, 5);
    const Equation ethane = getEquation(3, 1, 4);
    // A coefficient of one settles the matter at once. Without one, a divisor must go into all
    // coefficients: 2, 3, 4, 9 passes because 2 does not divide 3 and 3 does not divide 2.
    struct { Equation e; LowestTerms expected; } cases[] = {
        {withCoefficients(mg, {2, 1, 2}), {true, 0}},
        {withCoefficients(mg, {4, 2, 4}), {false, 2}},
        {withCoefficients(mg, {6, 3, 6}), {false, 3}},
        {withCoefficients(mg, {8, 4, 8}), {false, 2}}, // 4 is named as 2
        {withCoefficients(mg, {6, 6, 6}), {false, 2}}, // 2 is tried before 3
        {withCoefficients(mg, {9, 3, 9}), {false, 3}},
        {withCoefficients(mg, {5, 5, 5}), {true, 0}},  // factors above 4 are not looked for
        {withCoefficients(ethane, {2, 7, 4, 6}), {true, 0}},
        {withCoefficients(ethane, {4, 2, 8, 6}), {false, 2}},
        {withCoefficients(ethane, {2, 3, 4, 9}), {true, 0}},
        {mg, {true, 0}},
    };
    for (auto& c : cases)
        EXPECT_EQ(checkLowestTerms(c.e), c.expected)
            << c.e.Reactants(1).Coefficient << " " << c.e.Reactants(2).Coefficient;
}

TEST(checkLowestTerms, HelpBoxNamesTheDivisorAfterTwoBlanks)
{
    auto lines = lowestTermsHelpLines(2);
    EXPECT_EQ(lines, (std::array<std::string, 8>{"This equation is", "not balanced properly.", "",
                                                 "Divide all numbers", "by  2", "", "", ""}));
    EXPECT_EQ(lowestTermsHelpLines(3)[4], "by  3");
}

TEST(checkQuizBalance, PraisesOnlyABalancedEquationInLowestTerms)
{
    const Equation mg = getEquation(1, 2, 5);
    const Equation na = getEquation(2, 1, 1);
    // The first value tells whether the totals agree, the second is the common divisor found, and
    // the third is true just when the totals agree and no divisor was found. So 4, 2, 4 balances
    // but gives 2 and no praise.
    struct { Equation e; QuizVerdict expected; } cases[] = {
        {mg, {false, 0, false}},
        {withCoefficients(mg, {2, 1, 2}), {true, 0, true}},
        {withCoefficients(mg, {4, 2, 4}), {true, 2, false}},
        {withCoefficients(mg, {6, 3, 6}), {true, 3, false}},
        {withCoefficients(mg, {4, 2, 2}), {false, 0, false}}, // a common factor but unbalanced: no help box
        {withCoefficients(na, {2, 1, 2}), {true, 0, true}},
        {withCoefficients(getEquation(3, 1, 4), {2, 7, 4, 6}), {true, 0, true}},
    };
    for (auto& c : cases)
        EXPECT_EQ(judge(c.e), c.expected) << c.e.Reactants(1).Coefficient;
}

TEST(applyCoefficient, TakesTheDigitRecountsAndJudgesInOneStep)
{
    Equation e = getEquation(1, 2, 5); // Mg + O2 -> MgO
    AtomTable t = setUpAtomTable(e);
    countAtoms(e, t);
    // The steps build on each other, so their order matters. The coefficients run 1 1 2, then 4 1
    // 2, 4 1 4, 4 2 4, 2 2 4, 2 2 2 and 2 1 2. At 4 1 4 magnesium agrees at 4 to 4, but oxygen is
    // still 2 to 4.
    struct { CoefficientSide side; int i, digit; int mg, mgo; QuizVerdict expected; } keys[] = {
        {CoefficientSide::Product, 1, 2, 1, 2, {false, 0, false}},
        {CoefficientSide::Reactant, 1, 4, 4, 2, {false, 0, false}},
        {CoefficientSide::Product, 1, 4, 4, 4, {false, 0, false}},
        {CoefficientSide::Reactant, 2, 2, 4, 4, {true, 2, false}},
        {CoefficientSide::Reactant, 1, 2, 2, 4, {false, 0, false}},
        {CoefficientSide::Product, 1, 2, 2, 2, {false, 0, false}},
        {CoefficientSide::Reactant, 2, 1, 2, 2, {true, 0, true}},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.digit);
        // Both the equation and the table are updated in place; the checks below read them without
        // another countAtoms call.
        EXPECT_EQ(applyCoefficient(e, t, k.side, k.i, k.digit), k.expected);
        EXPECT_EQ(chemicalAt(e, k.side, k.i).Coefficient, k.digit);
        EXPECT_EQ(t.Rows(1).LeftCount, k.mg);
        EXPECT_EQ(t.Rows(1).RightCount, k.mgo);
    }
}
