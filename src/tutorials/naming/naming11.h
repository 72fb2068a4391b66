// Naming compounds, page 11: which elements are in copper carbonate?
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut11 : public SteppedPage {
public:
    frmNCTut11();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "copper carbonate?", the -ATE ending in red.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};

    static constexpr int kRightAnswer = 1;

    void ShowStep() override;
    void CmdAnswer_Click(int index);

private:
    design::Lines copperCarbonate;
};
