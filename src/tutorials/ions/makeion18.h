// Making ions, page 27: the atomic number tells which ion an atom forms.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon18 : public SteppedPage {
public:
    frmMakeIon18();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
