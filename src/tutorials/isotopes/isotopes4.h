// Isotopes tutorial, page 4: the atomic number, with oxygen and calcium as
// examples and two typed questions.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmIsotopes4 : public SteppedPage {
public:
    frmIsotopes4();

    // "The number of protons is the" / "Atomic Number ,".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "because it tells us" / "what sort of atom it is."
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // "For example . . .", later the head of the calcium line.
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    // The oxygen example and its conclusion.
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    // The rest of the calcium line, then of the helium one.
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::Image> Image2{this, "Image2"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};

    void Form_Load() override;
    void ShowStep() override;
    void cmdSubmit_Click();

private:
    void joinExampleLine(const QStringList& captions);
    design::Lines definition;
    design::Lines oxygen;
};
