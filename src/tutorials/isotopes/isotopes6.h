// Isotopes tutorial, page 6: the mass number, from the particles in a helium
// nucleus, with a typed question and a note on electrons.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes6 : public SteppedPage {
public:
    frmIsotopes6();

    // "The nucleus of a helium atom has" / "2 protons".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    // 0 two protons, 1 the helium nucleus.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};

    void ShowStep() override;
    void cmdSubmit_Click();
};
