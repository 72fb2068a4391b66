// Naming compounds, page 15: hydrogen, a colourless gas drifting across the
// page as a white cloud, is a non-metal that sometimes behaves as a metal.
// The page is laid out in pixels.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"
#include "tutorials/naming/model/gas_strip.h"

class frmNCTut15 : public SteppedPage {
public:
    frmNCTut15();

    // "Hydrogen is a colourless gas."
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "Hydrogen" " is a " beside the buttons; then "However, hydrogen
    // sometimes" / "behaves as a metal" / "and combines with non-metals."
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};
    // The strip has this shape's size; Shape2 is the span the "However" line
    // is centred on. Neither is seen.
    forms::Shape Shape1{this, "Shape1"};
    forms::Shape Shape2{this, "Shape2"};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Timer Timer1{this, "Timer1"};

    naming::GasStrip gas{0, 0, 0, 3, 0};

    static constexpr int kQuestionStep = 1;
    static constexpr int kRightAnswer = 1;

    void ShowStep() override;
    void Timer1_Timer();
    void CmdAnswer_Click(int index);

protected:
    void beforeFirstStep() override;

private:
    design::Lines colourlessGas;
};
