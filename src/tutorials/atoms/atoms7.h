// Atoms tutorial, page 7: sugar and vinegar, two compounds of the same three
// elements.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms7 : public SteppedPage {
public:
    frmAtoms7();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Image Image2{this, "Image2"};
    forms::Image Image3{this, "Image3"};
    forms::Image Image4Vinegar{this, "Image4Vinegar"};

    void ShowStep() override;
};
