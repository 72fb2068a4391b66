// Checking a typed formula and, when it is wrong, choosing the one clue that
// says what is wrong with it: a fixed list of rules tried in order.
#pragma once

#include <string>

#include "formulas/model/formula_clues.h"

namespace formulas {

// 1-based place of the first x in g, exact and case-sensitive; 0 if none.
int findInFormula(const std::string& x, const std::string& g);

struct FormulaClue {
    int rule = 0;  // 1 to 23: the rule that fitted
    char box = 0;  // 'a' to 't'
    ClueLines lines;
};

// The clue for formula g typed for cation symbol c, anion symbol a and
// formula type t. The anion is looked for outside the cation's own letters,
// so the F inside Fe or the N inside Na is never taken for the anion.
FormulaClue diagnoseFormula(const std::string& g, const std::string& c, const std::string& a,
                            int t);

struct FormulaCheck {
    bool right = false;
    FormulaClue clue; // only when wrong
};

// A typed formula is right only if it equals the expected one exactly
// (letter case included, nothing trimmed); otherwise it is diagnosed.
FormulaCheck checkTutorialFormula(const std::string& typed, const std::string& expected,
                                  const std::string& cation, const std::string& anion,
                                  int formulaType);

} // namespace formulas
