// Naming compounds, page 7: a few words before the element drill.
#pragma once

#include "shell/stepped_page.h"

class frmNCTut7 : public SteppedPage {
public:
    frmNCTut7();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};

    void ShowStep() override;
};
