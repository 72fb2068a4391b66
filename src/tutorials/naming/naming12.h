// Naming compounds, page 12: the non-metals that go with oxygen.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut12 : public SteppedPage {
public:
    frmNCTut12();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};

    void ShowStep() override;

private:
    design::Lines lines;
};
