// Isotopes tutorial, page 11: the three isotopes of hydrogen built up in
// three panels, then named from their symbols.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes11 : public SteppedPage {
public:
    frmIsotopes11();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    // The isotopes' names under their panels.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    // 0 to 2 a proton per panel, 3 the deuterium neutron, 4 and 5 tritium's.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};

    void ShowStep() override;
    void CmdAnswer_Click(int index);
    void cmdSubmit_Click();

private:
    void askIsotope(const QString& massNumber, forms::Colour colour);
};
