/*
 * Builds and runs the part of the screen that the quiz and its introduction share. The constructor
 * lays out hidden controls, lowered by dy, and connects the button events; putUpEquation then
 * loads an equation, counts its atoms and shows the result. From there an accepted key passes
 * through applyKey, which changes the equation and its table, and then render, which updates
 * PageBalanced and the screen. A subclass may act between the two, while PageBalanced still holds
 * the earlier result.
 */
#include "equations/eqn_quiz_page.h"

#include "shell/palette.h"

using namespace forms;
using equations::CoefficientSide;

namespace {

// The lights are 855 twips high, so neighbouring rows overlap by 15 and no gap shows between them.
constexpr double kRowStep = 840;

void tableLabel(Label& l, double left, double top, double width)
{
    l.Move(left, top, width, 735);
    l.setFont(palette::times(27.75));
    l.setAlignment(Alignment::Center);
    // Transparent, so that the light behind the label shows its colour around the text.
    l.setBackStyle(0);
    l.setForeColor(palette::Black);
    l.setVisible(false);
}

void heading(Label& l, const QString& caption, double left, double top)
{
    l.setCaption(caption);
    l.Move(left, top, 3855, 615);
    l.setFont(palette::times(24));
    l.setForeColor(palette::Magenta);
    l.setAlignment(Alignment::Center);
    l.setBackStyle(0);
    l.setVisible(false);
}

} // namespace

QuizEquationPage::QuizEquationPage(const QString& name, const QString& caption, double dy)
    : SteppedPage(name, caption, QStringLiteral("frmEqnQuizIntroChoice3"), QStringLiteral("frmEqnQuizIntroChoice3"))
{
    setDrawFont(palette::times(30));
    setForeColor(palette::Cyan);

    for (int k = 1; k <= equations::kShownRows; ++k) {
        // Rows count from 1, so the third stands 1680 twips below the first: with dy = 60 its
        // light is at 5190 and its labels at 5310.
        const double row = (k - 1) * kRowStep;
        Shape& light = Shape1.add(k);
        light.Move(3548, 3450 + row + dy, 8535, 855);
        light.setFillStyle(0);
        light.setVisible(false);
        tableLabel(lblRNum.add(k), 4268, 3570 + row + dy, 975);
        tableLabel(lblRSymbol.add(k), 5828, 3570 + row + dy, 1095);
        tableLabel(lblPNum.add(k), 8708, 3570 + row + dy, 975);
        tableLabel(lblPSymbol.add(k), 10268, 3570 + row + dy, 1095);
    }
    heading(Label2.add(0), QStringLiteral("REACTANTS"), 3668, 2730 + dy);
    heading(Label2.add(1), QStringLiteral("PRODUCTS"), 8108, 2730 + dy);

    // Only its Top is used: the equation is printed from there.
    lblEquation.Move(0, 1770 + dy, 15270, 735);
    lblEquation.setVisible(false);

    // The arrow's X ends are set when an equation is drawn.
    Line1.add(0).setEnds(0, 2130 + dy, 0, 2130 + dy);
    // The two sides of the head start 240 twips above and below the shaft and meet it at the same
    // height, 2130 plus dy.
    Line1.add(1).setEnds(0, 1890 + dy, 0, 2130 + dy);
    Line1.add(2).setEnds(0, 2370 + dy, 0, 2130 + dy);
    for (forms::Line& l : Line1) {
        l.setBorderColor(palette::Cyan);
        l.setBorderWidth(4);
        l.setVisible(false);
    }

    lblPraise.setFont(palette::times(36));
    lblPraise.setForeColor(palette::Cyan);
    lblPraise.setAlignment(Alignment::Center);
    lblPraise.setBackStyle(0);
    lblPraise.setVisible(false);

    // Focus order: Continue, the reactants' buttons, the products', Quit.
    cmdContinue.setTabIndex(0);
    for (auto* arr : {&cmdRNum, &cmdPNum}) {
        // With N for kMaxChemicals, the reactants take tab indexes 1 to N and the products N + 1
        // to 2N, which leaves 2N + 1 for Quit.
        const int first = arr == &cmdRNum ? 1 : 1 + equations::kMaxChemicals;
        for (int i = 1; i <= equations::kMaxChemicals; ++i) {
            CommandButton& b = arr->add(i);
            b.Move(0, 1650 + dy, 735, 975);
            b.setFont(palette::times(30));
            b.setGraphical(true);
            b.setBackColor(equations::kCoefficientIdle);
            b.setTabIndex(first + i - 1);
            b.setVisible(false);
        }
    }
    cmdQuit.setTabIndex(1 + 2 * equations::kMaxChemicals);
    cmdGoFast.setTabIndex(cmdQuit.TabIndex() + 1);
    cmdGoBack.setTabIndex(cmdQuit.TabIndex() + 2);
    // The template's other two buttons stand hidden and are never shown.
    cmdGoFast.setVisible(false);
    cmdGoBack.setVisible(false);

    // The handlers call virtual methods when an event arrives, not now, so a subclass's overrides
    // run although the connection is made in the base constructor.
    cmdRNum.Click = [this](int i) { cmdRNum_Click(i); };
    cmdRNum.GotFocus = [this](int i) { cmdRNum_GotFocus(i); };
    cmdRNum.LostFocus = [this](int i) { cmdRNum_LostFocus(i); };
    cmdRNum.KeyPress = [this](int i, int& k) { cmdRNum_KeyPress(i, k); };
    cmdPNum.Click = [this](int i) { cmdPNum_Click(i); };
    cmdPNum.GotFocus = [this](int i) { cmdPNum_GotFocus(i); };
    cmdPNum.LostFocus = [this](int i) { cmdPNum_LostFocus(i); };
    cmdPNum.KeyPress = [this](int i, int& k) { cmdPNum_KeyPress(i, k); };
}

void QuizEquationPage::cmdRNum_Click(int i) { HighlightCoefficient(view, CoefficientSide::Reactant, i); }
void QuizEquationPage::cmdPNum_Click(int i) { HighlightCoefficient(view, CoefficientSide::Product, i); }
void QuizEquationPage::cmdRNum_LostFocus(int i) { ResetCoefficientButton(view, CoefficientSide::Reactant, i); }
void QuizEquationPage::cmdPNum_LostFocus(int i) { ResetCoefficientButton(view, CoefficientSide::Product, i); }

void QuizEquationPage::cmdRNum_KeyPress(int i, int& keyAscii)
{
    typeCoefficient(CoefficientSide::Reactant, i, keyAscii);
}

void QuizEquationPage::cmdPNum_KeyPress(int i, int& keyAscii)
{
    typeCoefficient(CoefficientSide::Product, i, keyAscii);
}

std::optional<equations::QuizVerdict> QuizEquationPage::applyKey(CoefficientSide side, int i, int keyAscii)
{
    const std::optional<int> digit = equations::coefficientFromKey(keyAscii);
    if (!digit) {
        Beep();
        return std::nullopt;
    }
    // A refused key has returned by now, so it leaves the equation and the table as they were.
    return equations::applyCoefficient(PageEquation, PageAtomTable, side, i, *digit);
}

void QuizEquationPage::render(CoefficientSide side, int i, const equations::QuizVerdict& verdict)
{
    // Set before the drawing, so a handler that runs during it already reads the new result.
    PageBalanced = verdict.balanced;
    equations::renderTypedCoefficient(view, PageEquation, side, i, PageAtomTable, verdict);
}

bool QuizEquationPage::typeCoefficient(CoefficientSide side, int i, int keyAscii)
{
    const std::optional<equations::QuizVerdict> verdict = applyKey(side, i, keyAscii);
    if (verdict)
        render(side, i, *verdict);
    // True means the key was taken, not that the equation balances; PageBalanced tells that.
    return verdict.has_value();
}

void QuizEquationPage::hideTableRows()
{
    // All rows are hidden, whatever the last equation used, because the next may have fewer
    // elements. The casts give shapes and labels one pointer type, which the braced list needs.
    for (int k = 1; k <= equations::kShownRows; ++k)
        for (Control* c : {static_cast<Control*>(&Shape1[k]), static_cast<Control*>(&lblRNum[k]),
                           static_cast<Control*>(&lblRSymbol[k]), static_cast<Control*>(&lblPNum[k]),
                           static_cast<Control*>(&lblPSymbol[k])})
            c->setVisible(false);
}

void QuizEquationPage::putUpEquation(const equations::Equation& equation)
{
    // Clearing must come before DrawEquation at the end, or it would wipe out the equation just
    // printed.
    Cls();
    EnableQuizCoefficients(view);
    lblPraise.setVisible(false);
    PageEquation = equation;
    hideTableRows();
    PageAtomTable = SetUpAtomTable(view, PageEquation);
    // The rows must exist before atoms are counted into them, and the check needs the counts. Mg +
    // O2 -> MgO with blank coefficients gives Mg 1 and 1 but O 2 and 1, so it starts unbalanced.
    equations::countAtoms(PageEquation, PageAtomTable);
    const equations::QuizVerdict verdict = equations::checkQuizBalance(PageAtomTable, PageEquation);
    // Replaces the result of the equation before, which may have ended balanced.
    PageBalanced = verdict.balanced;
    equations::renderQuizVerdict(view, PageAtomTable, verdict);
    DrawEquation(view, PageEquation);
}
