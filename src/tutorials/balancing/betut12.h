// Balancing equations tutorial, page 12: an element in more than one
// compound is added up over all of them, with C3H8 + 5O2 -> 3CO2 + 4H2O.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut12 : public SteppedPage {
public:
    frmBETut12();

    // The rule (0 to 7), "For example . . ." (8), the note and questions
    // (9 to 14) and "Now the equation is balanced." (15).
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // The equation: C 3 H 8, O 2, C O 2 and H 2 O, and the coefficients
    // 4, 3, 5 before H2O, CO2 and O2.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Line> Line4{this, "Line4"};
    forms::ControlArray<forms::Line> Line5{this, "Line5"};
    forms::Shape Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    // Blinks the oxygens of the two products.
    forms::Timer Timer1{this, "Timer1"};

    static constexpr int kBlink = 4;
    static constexpr int kOxygenRight = 5;
    static constexpr int kOxygenNow = 7;

    void ShowStep() override;
    void cmdSubmit_Click();
    void Timer1_Timer();

private:
    void showEquation();
    design::Lines lines;
};
