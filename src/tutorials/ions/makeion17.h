// Making ions, page 25, special case 3: big atoms follow rules beyond this
// tutorial.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon17 : public SteppedPage {
public:
    frmMakeIon17();

    forms::Label Label1{this, "Label1"};
    forms::Image Image1{this, "Image1"};
    // "BIG Atoms"; "Atoms which have more than " "20" / "electrons follow ..."
    forms::ControlArray<forms::Label> Label3{this, "Label3"};

    void ShowStep() override;
};
