// Making ions, page 3: electrons sit in shells around the nucleus, shown
// one band at a time.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon3 : public SteppedPage {
public:
    frmMakeIon3();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // Created back to front: the largest circle lies at the back.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::Image Image1{this, "Image1"};
    forms::Line Line1{this, "Line1"};
    // (0) "nucleus", (1) to (4) the shells' names.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};

    void ShowStep() override;
};
