// Isotopes tutorial, page 7: helium's complete symbol, its three parts
// pointed out.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes7 : public SteppedPage {
public:
    frmIsotopes7();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    // Arrows at the symbol (0 to 2), atomic number (3 to 5), mass number (6 to 8).
    forms::ControlArray<forms::Line> Line1{this, "Line1"};

    void Form_Load() override;
    void ShowStep() override;
};
