// The equation on a page: the line of formulas with a coefficient button in
// front of each, the table of atom counts with its row lights, the quiz's
// judgement of a balanced equation, and what the coefficient buttons do.
// The routines work on any page that carries the controls they name:
// cmdRNum(1..4), cmdPNum(1..4), lblEquation, Line1(0..2), lblRNum(1..5),
// lblRSymbol(1..5), lblPNum(1..5), lblPSymbol(1..5), Shape1(1..5), and for
// the quiz's check lblPraise and cmdContinue. The counting and judging are
// the engine's (equations/model/): the model is changed and judged first,
// then the page drawn from the result.
#pragma once

#include <optional>

#include "equations/model/atom_table.h"
#include "equations/model/balance_check.h"
#include "equations/model/eqn_layout.h"
#include "equations/model/equation.h"
#include "forms/form.h"
#include "shell/palette.h"

namespace equations {

inline constexpr forms::Colour kCoefficientIdle = 0xFFA0A0;      // light blue
inline constexpr forms::Colour kCoefficientHighlight = palette::Magenta;

// The controls the routines draw on, found by their names once. A page that
// shows equations keeps one; a page handed to a routine directly converts
// to a view found for that call.
struct EquationView {
    EquationView(forms::Form& page);

    forms::Form& page;
    forms::ControlArray<forms::CommandButton>& reactantButtons; // cmdRNum
    forms::ControlArray<forms::CommandButton>& productButtons;  // cmdPNum
    forms::Label& equationLine;                                 // lblEquation: only its Top is used
    forms::ControlArray<forms::Line>& arrow;                    // Line1(0..2)
    forms::ControlArray<forms::Label>& leftCounts;              // lblRNum
    forms::ControlArray<forms::Label>& leftSymbols;             // lblRSymbol
    forms::ControlArray<forms::Label>& rightCounts;             // lblPNum
    forms::ControlArray<forms::Label>& rightSymbols;            // lblPSymbol
    forms::ControlArray<forms::Shape>& lights;                  // Shape1

    forms::CommandButton& button(CoefficientSide side, int i) const;
    // The rows of the table the page has labels and lights for.
    int shownRows(const AtomTable& table) const;
    // Only the quiz's check praises: pages without it need not carry these.
    forms::Label& praise() const;                 // lblPraise
    forms::CommandButton& continueButton() const; // cmdContinue

private:
    forms::Label* praise_;
    forms::CommandButton* continue_;
};

// Draws the engine's judgement of the table: the counts, the lights, and
// for the quiz either the help box asking for a division, or, for a
// balanced equation in lowest terms, the praise, Continue (focused if it is
// enabled) and the coefficient buttons switched off.
void renderQuizVerdict(const EquationView& view, const AtomTable& table, const QuizVerdict& verdict);

// Draws the table as the model counted it, without judging it: the totals
// and a light behind every row.
void RenderAtomTable(const EquationView& view, const AtomTable& table);

// A digit typed on a coefficient button, once the model has it: the
// button's caption, then the verdict as above.
void renderTypedCoefficient(const EquationView& view, const Equation& equation, CoefficientSide side, int i,
                            const AtomTable& table, const QuizVerdict& verdict);

} // namespace equations

// Prints the equation across the page at the lblEquation's Top, centred,
// with a blank button before every formula and the arrow between the sides.
// The printed formulas shrink a point at a time until the line fits the
// page, but never below 10 pt: an equation too wide even then is printed at
// 10 pt. The page's font size is put back afterwards, and cmdRNum(1) gets the
// focus, so the page must be shown. Returns where everything went.
equations::EquationLayout DrawEquation(const equations::EquationView& view, const equations::Equation& equation);

// The equation's atom table with every count 0; shows the symbols of the
// rows the page has labels for.
equations::AtomTable SetUpAtomTable(const equations::EquationView& view, const equations::Equation& equation);

// Recounts the table from the coefficients and shows the totals.
void CountAtoms(const equations::EquationView& view, const equations::Equation& equation,
                equations::AtomTable& table);

// Lights every row green when its two totals agree and red when not; true
// when all agree.
bool ShowBalanceLights(const equations::EquationView& view, const equations::AtomTable& table,
                       const equations::Equation& equation);

// The quiz's check: the lights, then, when they are all green, the lowest-
// terms test. A balanced equation in lowest terms is praised, Continue is
// shown (and focused if it is enabled) and the coefficient buttons are
// switched off. True only then.
bool CheckQuizBalance(const equations::EquationView& view, const equations::AtomTable& table,
                      const equations::Equation& equation);

// Sets ok when the coefficients are in lowest terms; otherwise clears it and
// opens the help box asking the student to divide by 2 or 3.
void CheckLowestTerms(const equations::Equation& equation, bool& ok);

void SetQuizCoefficientsEnabled(const equations::EquationView& view, bool enabled);
void EnableQuizCoefficients(const equations::EquationView& view);
void DisableQuizCoefficients(const equations::EquationView& view);

// ---- The coefficient buttons --------------------------------------------
// A blank caption stands for the coefficient 1, so a button shows its 1 only
// while it is highlighted.

// The button of reactant or product i.
forms::CommandButton& CoefficientButton(const equations::EquationView& view, equations::CoefficientSide side, int i);

// Click or focus on a button: every coefficient button of both sides goes
// back to the idle colour and loses a caption "1"; this one is highlighted
// and shows "1" if it was blank.
void HighlightCoefficient(const equations::EquationView& view, equations::CoefficientSide side, int i);
// Highlights one button without touching the others.
void HighlightOnly(const equations::EquationView& view, equations::CoefficientSide side, int i);
// The focus left a button: idle colour, and a caption "1" goes blank.
void ResetCoefficientButton(const equations::EquationView& view, equations::CoefficientSide side, int i);

// A key typed on a button: a digit 1 to 9 becomes its caption and the
// chemical's Coefficient, and is returned; any other key beeps and changes
// nothing. The caller then recounts and checks.
std::optional<int> TypeCoefficient(const equations::EquationView& view, equations::Equation& equation,
                                   equations::CoefficientSide side, int i, int keyAscii);
