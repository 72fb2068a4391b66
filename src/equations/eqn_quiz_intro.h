// A guided tour of the balancing quiz's screen on the equation
// Mg + O2 -> MgO: a rule box explains each part while a pair of arrows blinks
// at it, then the student balances the equation step by step.
#pragma once

#include "equations/eqn_quiz_page.h"

class frmEqnQuizIntro : public QuizEquationPage {
public:
    frmEqnQuizIntro();

    forms::Shape shpRuleRect{this, "shpRuleRect"};
    forms::Shape shpRuleBord{this, "shpRuleBord"};
    forms::ControlArray<forms::Label> lblRule{this, "lblRule"};

    forms::ControlArray<forms::Line> Arrow1Eqn{this, "Arrow1Eqn"};
    forms::ControlArray<forms::Line> Arrow2RPHeading{this, "Arrow2RPHeading"};
    forms::ControlArray<forms::Line> Arrow3Green{this, "Arrow3Green"};
    forms::ControlArray<forms::Line> Arrow4Red{this, "Arrow4Red"};
    forms::ControlArray<forms::Line> Arrow5FirstNumber{this, "Arrow5FirstNumber"};
    forms::Timer Timer1Equation{this, "Timer1Equation"};
    forms::Timer Timer2RPHeading{this, "Timer2RPHeading"};
    forms::Timer Timer3Green{this, "Timer3Green"};
    forms::Timer Timer4Red{this, "Timer4Red"};
    forms::Timer Timer5FirstNumber{this, "Timer5FirstNumber"};

    int difficulty = 1;
    int SetNumber = 2;
    int EquationNumber = 5;

    static constexpr int kLastStep = 13;

    void Form_Load() override;
    // Advances the step counter and shows that step.
    void ShowStep() override;
    void cmdContinue_Click() override { ShowStep(); }
    void cmdQuit_Click() override;
    void PrepareEquationIntro();

    void cmdRNum_Click(int i) override;
    void cmdRNum_LostFocus(int i) override;
    void cmdRNum_KeyPress(int i, int& keyAscii) override;
    void cmdPNum_Click(int i) override;
    void cmdPNum_LostFocus(int i) override;
    void cmdPNum_KeyPress(int i, int& keyAscii) override;

    void Timer1Equation_Timer() { blink(Arrow1Eqn); }
    void Timer2RPHeading_Timer() { blink(Arrow2RPHeading); }
    void Timer3Green_Timer() { blink(Arrow3Green); }
    void Timer4Red_Timer() { blink(Arrow4Red); }
    void Timer5FirstNumber_Timer() { blink(Arrow5FirstNumber); }

private:
    static void blink(forms::ControlArray<forms::Line>& arrows);
    static void hide(forms::ControlArray<forms::Line>& arrows);
    // Stops one timer and hides its arrows.
    static void stopArrows(forms::Timer& timer, forms::ControlArray<forms::Line>& arrows);
    // Whether the walk asks for a digit on this button now.
    bool digitAsked(equations::CoefficientSide side, int i) const;
};
