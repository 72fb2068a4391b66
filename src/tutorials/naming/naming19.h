// Naming compounds, page 19: what the student can do now.
#pragma once

#include "shell/stepped_page.h"

class frmNCTut19 : public SteppedPage {
public:
    frmNCTut19();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
