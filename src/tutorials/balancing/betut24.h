// Balancing tutorial, page 24, Handy Hint 5: cross multiplying.
#pragma once

#include "shell/stepped_page.h"

class frmBETut24 : public SteppedPage {
public:
    frmBETut24();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};

    void ShowStep() override;
};
