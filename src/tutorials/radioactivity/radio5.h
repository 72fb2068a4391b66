// Radioactivity tutorial, page 5: decay rates and the half-life.
#pragma once

#include "shell/stepped_page.h"

class frmRadio5 : public SteppedPage {
public:
    frmRadio5();

    forms::Label Label1{this, "Label1"};
    // A shape and a label with the same index form one panel: 0 for slow decay, 1 for fast.
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
