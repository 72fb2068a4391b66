// Atoms tutorial, page 2: everything is made of tiny particles called atoms.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms2 : public SteppedPage {
public:
    frmAtoms2();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
