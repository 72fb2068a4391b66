// Radioactivity tutorial, page 9: americium sends an alpha particle off the
// page.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmRadio9 : public SteppedPage {
public:
    frmRadio9();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    // The americium nucleus; Image1(1) is the alpha particle that leaves.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::Image> ImageAlpha{this, "ImageAlpha"};
    forms::Shape ShapeEnd{this, "ShapeEnd"};
    forms::Timer tmrMove{this, "tmrMove"};

    void ShowStep() override;
    void tmrMove_Timer();

private:
    design::Lines americium;
};
