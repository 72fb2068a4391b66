// Isotopes tutorial, page 10: carbon-12 and carbon-13 are isotopes; what
// isotopes share and what they do not, asked with answer buttons.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes10 : public SteppedPage {
public:
    frmIsotopes10();

    forms::ControlArray<forms::Label> lblSymbol1{this, "lblSymbol1"};
    forms::ControlArray<forms::Label> lblSymbol2{this, "lblSymbol2"};
    // "and" between the symbols, "are called" below them.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    // 0 the note on chemistry, 1 and 2 the two isotopes.
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    forms::ControlArray<forms::PictureBox> Picture1{this, "Picture1"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};

    void ShowStep() override;
    void CmdAnswer_Click(int index);

private:
    void showIsotope(int side, bool visible);
};
