// Isotopes tutorial, page 8: carbon-12, its mass number asked and its
// complete symbol named part by part.
#pragma once

#include "tutorials/isotopes/isotopes_common.h"

class frmIsotopes8 : public isotopes::CarbonSymbolPage {
public:
    frmIsotopes8();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    // 0 six protons, 1 the carbon-12 nucleus.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};

    void ShowStep() override;
    void cmdSubmit_Click();
};
