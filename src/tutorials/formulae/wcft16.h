// Writing formulae, page 16: the summary of the four rules, the last page of
// the tutorial.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmWCFT16 : public SteppedPage {
public:
    frmWCFT16();

    // One array per rule: the first line (0, 1, 2), the second (3, 4, 5),
    // and for rule 4 the lines (3, 4) and (5).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};

    // The step that turns Continue into the way back to the menu.
    static constexpr int ReturnStep = 4;

    // The lines of labels, as they are lined up.
    design::Lines rule[4];

    void ShowStep() override;
};
