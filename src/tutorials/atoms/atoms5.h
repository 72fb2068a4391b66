// Atoms tutorial, page 5: compounds, with water as the example.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms5 : public SteppedPage {
public:
    frmAtoms5();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};

    void ShowStep() override;
};
