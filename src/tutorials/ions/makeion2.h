// Making ions, page 2: a neutral atom has as many electrons as protons;
// helium's two electrons are asked for and then orbit its nucleus.
#pragma once

#include "shell/stepped_page.h"
#include "tutorials/ions/ion_questions.h"

class frmMakeIon2 : public SteppedPage {
public:
    frmMakeIon2();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    // (0, 1) the nucleus, (2) in the sentence after "protons".
    forms::ControlArray<forms::Image> imgProton{this, "imgProton"};
    forms::ControlArray<forms::Image> imgNeutron{this, "imgNeutron"};
    // (0) above the nucleus, (1) below it, (2) in the sentence.
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Timer Timer1{this, "Timer1"};

    void ShowStep() override;
    void cmdSubmit_Click();
    void Timer1_Timer();

    static constexpr int kQuestionStep = 3;

protected:
    void beforeFirstStep() override;

private:
    makeions::PageQuestions questions_;
};
