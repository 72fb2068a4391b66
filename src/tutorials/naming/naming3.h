// Naming compounds, page 3: first, compounds of two elements, a metal and a
// non-metal.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut3 : public SteppedPage {
public:
    frmNCTut3();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    // "2 elements," and "a metal and a non-metal."
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};

    void ShowStep() override;

private:
    design::Lines twoElements;
    design::Lines metalAndNonMetal;
};
