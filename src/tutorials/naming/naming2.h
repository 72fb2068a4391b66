// Naming compounds, page 2: what this section teaches.
#pragma once

#include "shell/stepped_page.h"

class frmNCTut2 : public SteppedPage {
public:
    frmNCTut2();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};

    void ShowStep() override;
};
