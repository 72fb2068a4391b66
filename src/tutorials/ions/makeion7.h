// Making ions, page 7: helium, neon and argon, the noble gases, whose full
// shells keep them from reacting.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon7 : public SteppedPage {
public:
    frmMakeIon7();

    forms::Label Label1{this, "Label1"};
    forms::Image Image1{this, "Image1"};
    forms::Image Image2{this, "Image2"};
    forms::Image Image3{this, "Image3"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Shape Shape1{this, "Shape1"};
    forms::Shape Shape2{this, "Shape2"};
    forms::Shape Shape3{this, "Shape3"};
    // Stands on the empty second line of Label1's last caption.
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
