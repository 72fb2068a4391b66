// The quiz's judgement of a balanced equation: the lights must all be green
// and the coefficients in lowest terms before the student is praised.
#pragma once

#include <array>
#include <string>

#include "equations/model/atom_table.h"
#include "equations/model/equation.h"

namespace equations {

struct LowestTerms {
    bool ok = true;  // no common factor that the student is asked to divide out
    int divisor = 0; // otherwise the factor to name: 2 or 3
    bool operator==(const LowestTerms&) const = default;
};

// A coefficient of 1 means lowest terms. Otherwise the first of 2, 3 and 4
// that divides every coefficient is reported (so 4 is reported as 2); other
// factors cannot occur with single-digit coefficients on the bank's equations.
LowestTerms checkLowestTerms(const Equation& equation);

// The eight lines of the help box that asks for the division:
// "by  2" has two blanks before the digit.
std::array<std::string, 8> lowestTermsHelpLines(int divisor);

struct QuizVerdict {
    bool rowsBalanced = false; // every light green
    int divisor = 0;           // non-zero: balanced but not in lowest terms, show the help box
    bool balanced = false;     // balanced and in lowest terms: praise, Continue, buttons off
    bool operator==(const QuizVerdict&) const = default;
};

// The lights, then the lowest-terms test when they are all green.
QuizVerdict checkQuizBalance(const AtomTable& table, const Equation& equation);

// A digit typed in front of reactant or product i: the equation takes it as
// the coefficient, the table is recounted, and the quiz judges the result.
QuizVerdict applyCoefficient(Equation& equation, AtomTable& table, CoefficientSide side, int i, int digit);

} // namespace equations
