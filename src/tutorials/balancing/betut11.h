// Balancing equations tutorial, page 11: a number in front of a formula
// multiplies the whole formula, with 2 Zn(NO3)2 and three typed counts.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut11 : public SteppedPage {
public:
    frmBETut11();

    // "in front of the formula", then the example: "2 " Zn( NO ) 2, with
    // the 3 (6).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "If a " "2 " "is placed" (0 to 2), the question (6 to 8), its
    // formula row (9 to 15) and the coefficient before it (16).
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};

    static constexpr int kZinc = 2;
    static constexpr int kNitrogen = 3;
    static constexpr int kOxygen = 4;

    void ShowStep() override;
    void cmdSubmit_Click();

private:
    std::vector<forms::Label*> example();
    void askAbout(const QString& element, forms::Colour colour);
};
