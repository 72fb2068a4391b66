// Radioactivity tutorial, page 17: gamma rays.
#pragma once

#include "shell/stepped_page.h"

class frmRadio17 : public SteppedPage {
public:
    frmRadio17();

    forms::Image ImageHeading{this, "ImageHeading"};
    forms::Label LabelHeading{this, "LabelHeading"};
    // 0 the letter's note, 1 and 2 the waves' panels.
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    // Gamma in the note and before Label3; alpha and beta in Label6.
    forms::ControlArray<forms::Image> ImageGreek{this, "ImageGreek"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label6{this, "Label6"};

    void ShowStep() override;
};
