// Writing formulae, page 9: the name of the compound of calcium and oxide
// ions, typed, then its formula.
#pragma once

#include "shell/page_design.h"
#include "tutorials/formulae/wcft_question.h"

class frmWCFT9 : public WcftFormulaPage {
public:
    frmWCFT9();

    // "When oxide ions" (0 to 2) "join with calcium ions" (3 to 5).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Shape> Shape0{this, "Shape0"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::TextBox txtStringGuess{this, "txtStringGuess"};
    forms::CommandButton cmdSubmitStringGuess{this, "cmdSubmitStringGuess"};

    design::Lines title;

    static constexpr int NameStep = 2;
    static constexpr int FormulaStep = 3;
    // "CALCIUM OXIDE" and two more.
    static constexpr int LongestName = 15;

    void ShowStep() override;
    void txtStringGuess_KeyPress(int& keyAscii);
    void cmdSubmitStringGuess_Click();
};
