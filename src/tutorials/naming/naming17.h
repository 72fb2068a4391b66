// Naming compounds, page 17: hydrogen and oxygen with a metal make a
// hydroxide, as in copper hydroxide.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut17 : public SteppedPage {
public:
    frmNCTut17();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // "hydr" "oxide", then "For example . . ."
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};

    void ShowStep() override;

private:
    design::Lines rule;
    design::Lines hydroxide;
    design::Lines example;
    design::Lines copperHydroxide;
};
