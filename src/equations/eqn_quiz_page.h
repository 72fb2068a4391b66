// What the balancing quiz page and its guided introduction share: the
// equation line with its coefficient buttons, the table of atom counts under
// the REACTANTS and PRODUCTS headings, the praise, and the handlers of the
// coefficient buttons. The introduction stands everything 60 twips lower.
#pragma once

#include "equations/model/atom_table.h"
#include "equations/eqn_display.h"
#include "equations/model/equation.h"
#include "shell/stepped_page.h"

class QuizEquationPage : public SteppedPage {
public:
    // dy: how much lower than on the quiz page the engine's controls stand.
    QuizEquationPage(const QString& name, const QString& caption, double dy);

    // The lights first, so the counts and symbols are painted over them.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> lblRNum{this, "lblRNum"};
    forms::ControlArray<forms::Label> lblRSymbol{this, "lblRSymbol"};
    forms::ControlArray<forms::Label> lblPNum{this, "lblPNum"};
    forms::ControlArray<forms::Label> lblPSymbol{this, "lblPSymbol"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label lblEquation{this, "lblEquation"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::ControlArray<forms::CommandButton> cmdRNum{this, "cmdRNum"};
    forms::ControlArray<forms::CommandButton> cmdPNum{this, "cmdPNum"};

    // Found once, after the controls above.
    equations::EquationView view{*this};

    equations::Equation PageEquation;
    equations::AtomTable PageAtomTable;
    bool PageBalanced = false;

    void ShowStep() override {}

    // Coefficient buttons. As on the quiz: a click or the focus highlights
    // the button alone, losing the focus puts it back to idle, and a digit
    // 1 to 9 becomes its coefficient, after which the atoms are recounted
    // and the balance checked.
    virtual void cmdRNum_Click(int i);
    virtual void cmdRNum_GotFocus(int i) { cmdRNum_Click(i); }
    virtual void cmdRNum_LostFocus(int i);
    virtual void cmdRNum_KeyPress(int i, int& keyAscii);
    virtual void cmdPNum_Click(int i);
    virtual void cmdPNum_GotFocus(int i) { cmdPNum_Click(i); }
    virtual void cmdPNum_LostFocus(int i);
    virtual void cmdPNum_KeyPress(int i, int& keyAscii);

    // Clears the page and puts the equation up with its table, every
    // coefficient button blank and enabled, cmdRNum(1) focused.
    void putUpEquation(const equations::Equation& equation);

protected:
    void hideTableRows();
    // A key on a coefficient button, the model's part: nothing (after a
    // beep) for a key that is no digit 1 to 9; otherwise the digit becomes
    // the chemical's coefficient, the table is recounted and the engine's
    // verdict returned. Nothing on the page changes yet.
    std::optional<equations::QuizVerdict> applyKey(equations::CoefficientSide side, int i, int keyAscii);
    // Draws that verdict: the button's digit, the counts, the lights and,
    // when it is earned, the praise.
    void render(equations::CoefficientSide side, int i, const equations::QuizVerdict& verdict);
    // Both; false for a refused key.
    bool typeCoefficient(equations::CoefficientSide side, int i, int keyAscii);
};
