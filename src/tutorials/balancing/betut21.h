// Balancing tutorial, page 21, Handy Hint 4: the Double Everything Rule.
#pragma once

#include "shell/stepped_page.h"

class frmBETut21 : public SteppedPage {
public:
    frmBETut21();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};

    void ShowStep() override;
};
