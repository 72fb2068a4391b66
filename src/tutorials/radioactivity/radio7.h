// Radioactivity tutorial, page 7: radioactive decay and its three kinds of
// radiation.
#pragma once

#include "shell/stepped_page.h"

class frmRadio7 : public SteppedPage {
public:
    frmRadio7();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    // Alpha, beta and gamma under their panels' names.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};

    void ShowStep() override;
};
