// The equation on a page: the line of formulas with a coefficient button in
// front of each, the table of atom counts with its row lights, the quiz's
// judgement of a balanced equation, and what the coefficient buttons do.
// The routines work on any page that carries the controls they name:
// cmdRNum(1..4), cmdPNum(1..4), lblEquation, Line1(0..2), lblRNum(1..5),
// lblRSymbol(1..5), lblPNum(1..5), lblPSymbol(1..5), Shape1(1..5), and for
// the quiz's check lblPraise and cmdContinue. The counting itself is the
// engine's (atom_table.h, balance_check.h, eqn_layout.h).
#pragma once

#include <optional>

#include "equations/atom_table.h"
#include "equations/eqn_layout.h"
#include "equations/equation.h"
#include "forms/form.h"

namespace equations {

inline constexpr forms::Colour kCoefficientIdle = 0xFFA0A0;      // light blue
inline constexpr forms::Colour kCoefficientHighlight = 0xFF00FF; // magenta

enum class CoefficientSide { Reactant, Product };

} // namespace equations

// Prints the equation across the page at the lblEquation's Top, centred,
// with a blank button before every formula and the arrow between the sides.
// The printed formulas shrink a point at a time until the line fits the
// page, but never below 10 pt: an equation too wide even then is printed at
// 10 pt. The page's font size is put back afterwards, and cmdRNum(1) gets the
// focus, so the page must be shown. Returns where everything went.
equations::EquationLayout DrawEquation(forms::Form& page, const equations::Equation& equation);

// The equation's atom table with every count 0; shows the symbols of the
// rows the page has labels for.
equations::AtomTable SetUpAtomTable(forms::Form& page, const equations::Equation& equation);

// Recounts the table from the coefficients and shows the totals.
void CountAtoms(forms::Form& page, const equations::Equation& equation, equations::AtomTable& table);

// Lights every row green when its two totals agree and red when not; true
// when all agree.
bool ShowBalanceLights(forms::Form& page, const equations::AtomTable& table, const equations::Equation& equation);

// The quiz's check: the lights, then, when they are all green, the lowest-
// terms test. A balanced equation in lowest terms is praised, Continue is
// shown (and focused if it is enabled) and the coefficient buttons are
// switched off. True only then.
bool CheckQuizBalance(forms::Form& page, const equations::AtomTable& table, const equations::Equation& equation);

// Sets ok when the coefficients are in lowest terms; otherwise clears it and
// opens the help box asking the student to divide by 2 or 3.
void CheckLowestTerms(const equations::Equation& equation, bool& ok);

void SetQuizCoefficientsEnabled(forms::Form& page, bool enabled);
void EnableQuizCoefficients(forms::Form& page);
void DisableQuizCoefficients(forms::Form& page);

// ---- The coefficient buttons --------------------------------------------
// A blank caption stands for the coefficient 1, so a button shows its 1 only
// while it is highlighted.

// The button of reactant or product i.
forms::CommandButton& CoefficientButton(forms::Form& page, equations::CoefficientSide side, int i);

// Click or focus on a button: every coefficient button of both sides goes
// back to the idle colour and loses a caption "1"; this one is highlighted
// and shows "1" if it was blank.
void HighlightCoefficient(forms::Form& page, equations::CoefficientSide side, int i);
// Highlights one button without touching the others.
void HighlightOnly(forms::Form& page, equations::CoefficientSide side, int i);
// The focus left a button: idle colour, and a caption "1" goes blank.
void ResetCoefficientButton(forms::Form& page, equations::CoefficientSide side, int i);

// A key typed on a button: a digit 1 to 9 becomes its caption and the
// chemical's Coefficient, and is returned; any other key beeps and changes
// nothing. The caller then recounts and checks.
std::optional<int> TypeCoefficient(forms::Form& page, equations::Equation& equation,
                                   equations::CoefficientSide side, int i, int keyAscii);
