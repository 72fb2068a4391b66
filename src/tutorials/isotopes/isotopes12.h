// Isotopes tutorial, page 12: the summary, the way back to the main menu.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes12 : public SteppedPage {
public:
    frmIsotopes12();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};

    void ShowStep() override;
};
