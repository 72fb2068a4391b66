// Writing formulae, page 7: how many sodium ions join one oxide ion, and the
// formula of sodium oxide.
#pragma once

#include "shell/page_design.h"
#include "tutorials/formulae/wcft_question.h"

class frmWCFT7 : public WcftFormulaPage {
public:
    frmWCFT7();

    // "When sodium ions" (0 to 2) "join with oxide ions . . . ." (3 to 5).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // The pieces apart (0 the oxide) and joined.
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
