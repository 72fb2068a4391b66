/*
 * Decides whether the coefficients balance an equation and are in lowest terms. applyCoefficient
 * runs the whole chain: store the digit, recount the table, then judge. checkQuizBalance trusts
 * the totals already in the table, so a caller that changes a coefficient itself must call
 * countAtoms first.
 */
#include "equations/model/balance_check.h"

#include <algorithm>
#include <vector>

namespace equations {
namespace {

std::vector<int> coefficients(const Equation& e)
{
    std::vector<int> all;
    for (int i = 1; i <= std::clamp(e.NumReactants, 0, kMaxChemicals); ++i)
        all.push_back(e.Reactants(i).Coefficient);
    for (int i = 1; i <= std::clamp(e.NumProducts, 0, kMaxChemicals); ++i)
        all.push_back(e.Products(i).Coefficient);
    return all;
}

} // namespace

LowestTerms checkLowestTerms(const Equation& equation)
{
    std::vector<int> all = coefficients(equation);
    // Starts above the largest digit, 9.
    int smallest = 10;
    for (int c : all)
        smallest = std::min(smallest, c);
    if (smallest == 1)
        return {};
    // With 6, 3 and 6, the factor 2 fails on the 3, then 3 divides them all and is reported.
    for (int d : {2, 3, 4}) {
        if (std::all_of(all.begin(), all.end(), [d](int c) { return c % d == 0; }))
            return {false, d};
    }
    return {};
}

std::array<std::string, 8> lowestTermsHelpLines(int divisor)
{
    return {"This equation is", "not balanced properly.", "", "Divide all numbers",
            "by " + forms::Str(static_cast<long long>(divisor)), "", "", ""};
}

QuizVerdict checkQuizBalance(const AtomTable& table, const Equation& equation)
{
    QuizVerdict v;
    v.rowsBalanced = tableBalanced(table);
    // Returns with divisor 0, so a non-zero divisor implies equal rows.
    if (!v.rowsBalanced)
        return v;
    LowestTerms lt = checkLowestTerms(equation);
    v.divisor = lt.ok ? 0 : lt.divisor;
    v.balanced = lt.ok;
    return v;
}

QuizVerdict applyCoefficient(Equation& equation, AtomTable& table, CoefficientSide side, int i, int digit)
{
    chemicalAt(equation, side, i).Coefficient = digit;
    countAtoms(equation, table);
    return checkQuizBalance(table, equation);
}

} // namespace equations
