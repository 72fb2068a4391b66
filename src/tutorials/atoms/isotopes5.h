// Isotopes tutorial, page 5: helium's symbol, its parts pointed out.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes5 : public SteppedPage {
public:
    frmIsotopes5();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    // The symbol, drawn when the page loads.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // Lines 0 to 2 point at the symbol, 3 to 5 at the atomic number.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};

    void Form_Load() override;
    void ShowStep() override;
};
