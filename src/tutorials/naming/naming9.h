// Naming compounds, page 9: next, compounds of three elements, a metal, a
// non-metal and oxygen.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut9 : public SteppedPage {
public:
    frmNCTut9();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    // "3 elements," / "a metal," / "a non-metal" / "and oxygen."
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};

    void ShowStep() override;

private:
    design::Lines threeElements;
    design::Lines aMetal;
    design::Lines aNonMetal;
    design::Lines andOxygen;
};
