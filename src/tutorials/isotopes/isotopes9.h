// Isotopes tutorial, page 9: carbon-13, its protons and mass number asked
// and its complete symbol named part by part.
#pragma once

#include "tutorials/isotopes/isotopes_common.h"

class frmIsotopes9 : public isotopes::CarbonSymbolPage {
public:
    frmIsotopes9();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // The question's first line, its second in Label5.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    // Two pictures of the carbon-13 nucleus.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};

    void ShowStep() override;
    void cmdSubmit_Click();

private:
    void hideQuestion();
};
