// Making ions, page 21, special case 1: hydrogen, whose ion is a lone
// proton once its only electron has gone.
#pragma once

#include "shell/stepped_page.h"
#include "tutorials/ions/ion_questions.h"

class frmMakeIon15 : public SteppedPage {
public:
    frmMakeIon15();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // (0, 1, 2) on the first line, (3) on the second, (4, 5, 6) on the third.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::Image ImgNucleus{this, "ImgNucleus"};
    forms::Image ImgShell1{this, "ImgShell1"};
    forms::Image imgElectron1{this, "imgElectron1"};
    forms::Timer tmrMove{this, "tmrMove"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};

    void ShowStep() override;
    void cmdSubmit_Click();
    void tmrMove_Timer();

    static constexpr int kElectronStep = 2;

private:
    makeions::PageQuestions questions_;
};
