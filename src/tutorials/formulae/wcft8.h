// Writing formulae, page 8: how many chloride ions join one aluminium ion,
// and the formula of aluminium chloride.
#pragma once

#include "shell/page_design.h"
#include "tutorials/formulae/wcft_question.h"

class frmWCFT8 : public WcftFormulaPage {
public:
    frmWCFT8();

    // "When chloride ions" (0 to 2) "join with aluminium ions" (3 to 5).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // The pieces apart (0 the aluminium) and joined; Shape0(3), below the
    // aluminium's joined place, serves in both pictures.
    forms::ControlArray<forms::Shape> Shape0{this, "Shape0"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};

    design::Lines title, question, questionEnd;

    static constexpr int NumberStep = 2;
    static constexpr int FormulaStep = 4;

    void ShowStep() override;
    void cmdSubmit_Click();
};
