// Balancing equations tutorial, page 14: the order in which elements are
// balanced matters most.
#pragma once

#include "shell/stepped_page.h"

class frmBETut14 : public SteppedPage {
public:
    frmBETut14();

    // "The " "ORDER " "is" / "most important."
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};

    void ShowStep() override;
};
