// Radioactivity tutorial, page 19: the summary, the way back to the main menu.
#pragma once

#include "shell/stepped_page.h"

class frmRadio19 : public SteppedPage {
public:
    frmRadio19();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    // Per panel: the letter and its particle's picture.
    forms::ControlArray<forms::Image> ImageGreek{this, "ImageGreek"};
    forms::ControlArray<forms::Image> ImageParticle{this, "ImageParticle"};

    void ShowStep() override;
};
