// Balancing equations tutorial, page 10: a subscript outside brackets
// multiplies everything inside them, with Zn(NO3)2 as the example and two
// typed counts.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut10 : public SteppedPage {
public:
    frmBETut10();

    // The opening line, then the example: "eg." Zn( NO ) 2, with the 3 (6).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // The rule in three lines (0, 1 and 2, 3 to 5), the question (6 to 8)
    // and its formula row (9 to 15).
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};

    static constexpr int kNitrogen = 4;
    static constexpr int kOxygen = 5;

    void ShowStep() override;
    void cmdSubmit_Click();

private:
    std::vector<forms::Label*> example();
};
