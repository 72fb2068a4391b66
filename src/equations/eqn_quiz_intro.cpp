/*
 * Leads the student through the quiz screen as one run of numbered steps, counted in StepCount.
 * ShowStep moves the count on, puts up the step's text and changes the blinking arrows. Continue
 * calls it for the steps that only explain, and the coefficient button handlers call it once the
 * student has done what a step asks. Those handlers compare StepCount with fixed numbers, so
 * adding or moving a step means changing them too. The equation, its atom table and the balance
 * result are kept by the base class.
 */
#include "equations/eqn_quiz_intro.h"

#include <cmath>

#include "chemtext/rule_box.h"
#include "equations/model/equation_bank.h"
#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/page_design.h"
#include "shell/palette.h"

using namespace forms;
using equations::CoefficientSide;

REGISTER_PAGE(frmEqnQuizIntro);

namespace {

constexpr double kBelowQuiz = 60; // the engine's controls stand this much lower than on the quiz

// The arrows' heads reach 360 twips back and 240 to the side of the tip.
design::Arrow arrowRow(double x1, double x2, double y, Colour colour)
{
    design::Arrow a;
    a.x1 = x1;
    a.y1 = y;
    a.x2 = x2;
    a.y2 = y;
    a.colour = colour;
    a.width = 4;
    // The head comes to about 433 twips, with about 0.59 radians, or 34 degrees, between the shaft
    // and each side of the head.
    a.head = std::hypot(360.0, 240.0);
    a.spread = std::atan2(240.0, 360.0);
    return a;
}

// A pair of arrows at height y pointing inwards from both sides of the
// screen's middle: lines 1 to 3 the right-pointing one at the left, 4 to 6
// the left-pointing one at the right.
void designArrowPair(ControlArray<forms::Line>& arrows, Colour colour, double y)
{
    // Each shaft is 720 twips long and has its tip at the second x, so the right-hand arrow runs
    // from the larger x to the smaller. The tips lie equally far from x = 7808.
    design::arrow(arrows, 1, arrowRow(2708, 3428, y, colour));
    design::arrow(arrows, 4, arrowRow(12908, 12188, y, colour));
}

void designTimer(forms::Timer& t, bool running)
{
    t.setInterval(300);
    t.setEnabled(running);
}

} // namespace

frmEqnQuizIntro::frmEqnQuizIntro()
    : QuizEquationPage(QStringLiteral("frmEqnQuizIntro"), QStringLiteral("Balancing Equations Quiz Introduction"),
                       kBelowQuiz)
{
    lblPraise.Move(2581, 8070, 10455, 855);
    DesignRuleBox(shpRuleRect, shpRuleBord, lblRule, 3781, 5790);

    // These heights already include kBelowQuiz and must be changed with it: 2190 is the reaction
    // arrow's 2130 plus 60. 3030 lies beside the headings, 3870 and 4830 within the first and
    // second table rows.
    designArrowPair(Arrow1Eqn, palette::Cyan, 2190);
    designArrowPair(Arrow2RPHeading, palette::Magenta, 3030);
    designArrowPair(Arrow3Green, palette::Green, 3870);
    designArrowPair(Arrow4Red, palette::Red, 4830);
    design::arrow(Arrow5FirstNumber, 1, arrowRow(3308, 4028, 2190, palette::Magenta));

    designTimer(Timer1Equation, true);
    designTimer(Timer2RPHeading, false);
    designTimer(Timer3Green, false);
    designTimer(Timer4Red, false);
    designTimer(Timer5FirstNumber, false);
    Timer1Equation.Tick = [this] { Timer1Equation_Timer(); };
    Timer2RPHeading.Tick = [this] { Timer2RPHeading_Timer(); };
    Timer3Green.Tick = [this] { Timer3Green_Timer(); };
    Timer4Red.Tick = [this] { Timer4Red_Timer(); };
    Timer5FirstNumber.Tick = [this] { Timer5FirstNumber_Timer(); };
}

void frmEqnQuizIntro::Form_Load()
{
    LayOutPage(*this);
    // The engine and the steps move the focus, so the page must be in view.
    Show();
    // ShowStep adds one before it looks at the count, so the first step is 0. Until then -1
    // matches no step, and focus events raised while the equation is put up cannot advance the
    // walk.
    StepCount = -1;
    Label2[0].setVisible(true);
    Label2[1].setVisible(true);
    difficulty = 1;
    SetNumber = 2;
    EquationNumber = 5;
    PrepareEquationIntro();
    ShowStep();
}

void frmEqnQuizIntro::PrepareEquationIntro()
{
    putUpEquation(equations::getEquation(difficulty, SetNumber, EquationNumber));
}

void frmEqnQuizIntro::blink(ControlArray<forms::Line>& arrows)
{
    // The first line speaks for the whole array, and all lines are set from it, so six lines or
    // three stay in time with each other.
    const bool show = !arrows[1].Visible();
    for (forms::Line& l : arrows)
        l.setVisible(show);
}

void frmEqnQuizIntro::hide(ControlArray<forms::Line>& arrows)
{
    for (forms::Line& l : arrows)
        l.setVisible(false);
}

void frmEqnQuizIntro::stopArrows(forms::Timer& timer, ControlArray<forms::Line>& arrows)
{
    // Stopping the timer alone could leave the arrows on view, since its last tick may have shown
    // them.
    timer.setEnabled(false);
    hide(arrows);
}

void frmEqnQuizIntro::ShowStep()
{
    // The count moves before any focus does, so a handler set off by a step's own SetFocus sees
    // the new number and does not advance the old step twice.
    ++StepCount;
    switch (StepCount) {
    case 0:
        SetRuleText(*this, QStringLiteral("The Balancing Equations"), QStringLiteral("screen contains"), QString(),
                    QStringLiteral("an equation to be balanced . . ."));
        ShowRuleBox(*this);
        cmdContinue.SetFocus();
        Timer1Equation.setEnabled(true);
        break;
    case 1:
        SetRuleText(*this, QStringLiteral("and a table showing the"), QStringLiteral("number of atoms of"),
                    QStringLiteral("each type of element"), QStringLiteral("on each side of the equation."));
        // Steps 1 to 5 each clear the arrows of the step before, so the steps must be taken in
        // order; a skipped one would leave its predecessor blinking.
        stopArrows(Timer1Equation, Arrow1Eqn);
        Timer2RPHeading.setEnabled(true);
        break;
    case 2:
        SetRuleText(*this, QStringLiteral("A GREEN box indicates that"), QStringLiteral("there are the SAME number"),
                    QStringLiteral("of atoms of this element"), QStringLiteral("on each side of the equation."));
        stopArrows(Timer2RPHeading, Arrow2RPHeading);
        Timer3Green.setEnabled(true);
        break;
    case 3:
        SetRuleText(*this, QStringLiteral("and a RED box indicates that"), QStringLiteral("the number of atoms of"),
                    QStringLiteral("this element is DIFFERENT"), QStringLiteral("on each side of the equation."));
        stopArrows(Timer3Green, Arrow3Green);
        Timer4Red.setEnabled(true);
        break;
    case 4:
        SetRuleText(*this, QStringLiteral("The number in front of"), QStringLiteral("the first chemical"),
                    QStringLiteral("is highlighted."), QString());
        stopArrows(Timer4Red, Arrow4Red);
        Timer5FirstNumber.setEnabled(true);
        break;
    case 5:
        SetRuleText(*this, QString(), QStringLiteral("Now let's balance"), QStringLiteral("the equation."), QString());
        stopArrows(Timer5FirstNumber, Arrow5FirstNumber);
        break;
    case 6:
        SetRuleText(*this, QStringLiteral("First we will balance the"), QStringLiteral("oxygen atoms by placing a"),
                    QStringLiteral("2 in front of MgO."), QString());
        break;
    case 7:
        SetRuleText(*this, QStringLiteral("Use the right arrow key"), QStringLiteral("to move the highlight"),
                    QStringLiteral("to MgO."), QString());
        // The highlight has to start on Mg for the arrow key to move it. Continue is then
        // disabled, so that reaching MgO is what brings up step 8, through cmdPNum_Click.
        cmdRNum[1].SetFocus();
        cmdContinue.setEnabled(false);
        break;
    case 8:
        SetRuleText(*this, QString(), QStringLiteral("Now type"), QStringLiteral("2"), QString());
        cmdPNum[1].SetFocus();
        break;
    case 9:
        SetRuleText(*this, QStringLiteral("Notice that the number of"), QStringLiteral("oxygen atoms is balanced"),
                    QStringLiteral("but the magnesium atoms"), QStringLiteral("are now unbalanced."));
        cmdContinue.setEnabled(true);
        cmdContinue.SetFocus();
        break;
    case 10:
        SetRuleText(*this, QStringLiteral("Click on the box"), QStringLiteral("in front of Mg"),
                    QStringLiteral("to highlight it."), QString());
        Timer5FirstNumber.setEnabled(true);
        // With the focus on MgO, a click on Mg is a real move, and cmdRNum_Click answers it with
        // step 11. Continue stays disabled until the balancing digit is typed.
        cmdPNum[1].SetFocus();
        cmdContinue.setEnabled(false);
        break;
    case 11:
        SetRuleText(*this, QString(), QStringLiteral("Now type"), QStringLiteral("2"), QString());
        stopArrows(Timer5FirstNumber, Arrow5FirstNumber);
        break;
    case 12:
        SetRuleText(*this, QStringLiteral("CONGRATULATIONS"), QString(),
                    QStringLiteral("You have successfully balanced"), QStringLiteral("this equation!"));
        // Drawing the balanced equation has just brought up the quiz's praise; here the rule box
        // congratulates instead.
        lblPraise.setVisible(false);
        break;
    default:
        goTo(QStringLiteral("frmEqnQuizIntroChoice3"));
        break;
    }
}

void frmEqnQuizIntro::cmdQuit_Click() { goTo(QStringLiteral("frmEqnQuizIntroChoice3")); }

// ---- Coefficient buttons ---------------------------------------------------
// As on the quiz, with the walk's own turns: the Mg button keeps its
// highlight while the explanation runs, the MgO button keeps its highlight
// once the walk has moved to it, and digits are taken only where the walk
// asks for one, so the student cannot balance the equation out of turn and
// strand the walk.

void frmEqnQuizIntro::cmdPNum_Click(int i)
{
    HighlightCoefficient(view, CoefficientSide::Product, i);
    // The arrow key counts as well as a click, because the base class passes GotFocus on to this
    // method.
    if (StepCount == 7)
        ShowStep();
}

void frmEqnQuizIntro::cmdRNum_Click(int i)
{
    HighlightCoefficient(view, CoefficientSide::Reactant, i);
    if (StepCount == 10 && i == 1)
        ShowStep();
}

void frmEqnQuizIntro::cmdPNum_LostFocus(int i)
{
    // The reset has to come first, or it would undo the highlight set after it.
    ResetCoefficientButton(view, CoefficientSide::Product, i);
    HighlightOnly(view, CoefficientSide::Product, 1);
}

void frmEqnQuizIntro::cmdRNum_LostFocus(int i)
{
    // Mg keeps its highlight at step 0, when ShowStep passes the focus to Continue, and at step 7,
    // until MgO takes the highlight over. At other steps it goes back to idle.
    ResetCoefficientButton(view, CoefficientSide::Reactant, i);
    if (i == 1 && (StepCount == 0 || StepCount == 7))
        HighlightOnly(view, CoefficientSide::Reactant, 1);
}

bool frmEqnQuizIntro::digitAsked(CoefficientSide side, int i) const
{
    // A 2 typed on MgO is thus taken at step 8 but beeps at step 9, and the button of O2, reactant
    // 2, takes no digit at all.
    return i == 1 && ((StepCount == 8 && side == CoefficientSide::Product) ||
                      (StepCount == 11 && side == CoefficientSide::Reactant));
}

void frmEqnQuizIntro::cmdPNum_KeyPress(int i, int& keyAscii)
{
    if (!digitAsked(CoefficientSide::Product, i)) {
        Beep();
        return;
    }
    // Any digit from 1 to 9 is applied, but only a 2 moves on; after a 3 the student can type
    // again. The caption is tested because 2 MgO against one Mg is not balanced, so PageBalanced
    // is still false.
    typeCoefficient(CoefficientSide::Product, i, keyAscii);
    if (StepCount == 8 && cmdPNum[1].Caption() == QLatin1String("2"))
        ShowStep();
}

void frmEqnQuizIntro::cmdRNum_KeyPress(int i, int& keyAscii)
{
    if (!digitAsked(CoefficientSide::Reactant, i)) {
        Beep();
        return;
    }
    // The two halves of typeCoefficient are called separately because Continue must be enabled
    // between them. PageBalanced is out of date until render, so the verdict is asked instead.
    // With 2 MgO in place, typing 2 gives Mg 2 and 2, O 2 and 2.
    const std::optional<equations::QuizVerdict> verdict = applyKey(CoefficientSide::Reactant, i, keyAscii);
    if (!verdict)
        return;
    // Continue comes back only for the digit that balances the equation, so
    // the praise that follows can give Continue the focus.
    if (verdict->balanced)
        cmdContinue.setEnabled(true);
    render(CoefficientSide::Reactant, i, *verdict);
    if (StepCount == 11 && PageBalanced)
        ShowStep();
}
