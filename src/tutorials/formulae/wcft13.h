// Writing formulae, page 13: how many hydroxide ions join one calcium ion,
// and why the formula Ca(OH)2 has brackets.
#pragma once

#include "shell/page_design.h"
#include "tutorials/formulae/wcft_question.h"

class frmWCFT13 : public WcftQuestionPage {
public:
    frmWCFT13();

    // "To make calcium hydroxide"
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // "Ca", "(OH)", the lowered "2" and "The formula is".
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Shape> Shape0{this, "Shape0"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    // Blinks the "2" of the formula.
    forms::Timer Timer1{this, "Timer1"};

    design::Lines title, question, questionEnd, formula;

    static constexpr int NumberStep = 1;
    static constexpr int BlinkStep = 3;
    static constexpr int BracketsStep = 5;

    void ShowStep() override;
    void cmdSubmit_Click();
    void Timer1_Timer();
};
