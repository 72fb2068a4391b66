// Radioactivity tutorial, page 8: alpha decay, the alpha particle's make-up,
// its mass number asked, and its symbol.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmRadio8 : public SteppedPage {
public:
    frmRadio8();

    forms::Image ImageHeading{this, "ImageHeading"};
    forms::Label LabelHeading{this, "LabelHeading"};
    forms::Shape ShapeClue{this, "ShapeClue"};
    forms::Label LabelClue{this, "LabelClue"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    // The question, later "The symbol is ".
    forms::Label Label6{this, "Label6"};
    // Alpha in the clue, in Label3 and in the question.
    forms::ControlArray<forms::Image> ImageAlpha{this, "ImageAlpha"};
    forms::Image ImageTwoProtons{this, "ImageTwoProtons"};
    forms::Image ImageHelium{this, "ImageHelium"};
    // The alpha particle's symbol: the letter, 4 above and 2 below.
    forms::Image ImageSymbol{this, "ImageSymbol"};
    forms::Label LabelMass{this, "LabelMass"};
    forms::Label LabelAtomic{this, "LabelAtomic"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};

    void ShowStep() override;
    void cmdSubmit_Click();

private:
    design::Lines particles;
};
