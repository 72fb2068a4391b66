// Isotopes tutorial, page 3: what all atoms of one element share, asked with
// three particle buttons.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmIsotopes3 : public SteppedPage {
public:
    frmIsotopes3();

    // "All " (yellow) and "atoms of the same element", joined; then
    // "have the same number of . . .".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // 0 electrons, 1 protons, 2 neutrons, each with its particle beside it.
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::Label lblPraise{this, "lblPraise"};

    void ShowStep() override;
    void cmdContinue_Click() override { cmdGoFast_Click(); }
    void Command1_Click(int index);

private:
    design::Lines heading;
};
