// Atoms tutorial, page 8: how do the atoms of one element differ from those
// of another?
#pragma once

#include "shell/stepped_page.h"

class frmAtoms8 : public SteppedPage {
public:
    frmAtoms8();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
