// Atoms tutorial, page 6: the formula of water, its symbols, and a model of
// the molecule.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms6 : public SteppedPage {
public:
    frmAtoms6();

    forms::Label Label1{this, "Label1"};
    // H, the subscript 2 and O of the formula, in large type.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // Three arrows of three lines each: to the H, to the O and to the 2.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    // The molecule: oxygen (0) and two hydrogens (1, 2), with the black
    // letters Label5 standing on them.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};

    void ShowStep() override;

private:
    void showLines(int first, int last);
};
