// Submit on a tutorial page that asks for a formula: a right formula is
// praised and closes the entry, a wrong one is diagnosed in the help box.
// Finds txtFormulaGuess, picFormulaGuess, cmdSubmitFormulaGuess, tmrCursor,
// lblPraise and cmdContinue on the page by name.
#pragma once

#include <QString>

#include "forms/form.h"

namespace formulas {

// Right (exactly the expected formula, letter case included): the cursor
// stopped and erased, a random praise shown, Submit and the text box hidden,
// Continue enabled and given the focus. Wrong: the focus back in the text
// box, its text kept, and the clue for the formula typed in the help box.
// Returns whether the formula was right.
bool checkTutorialFormula(forms::Form& page, const QString& expected, const QString& cation, const QString& anion,
                          int formulaType);

} // namespace formulas
