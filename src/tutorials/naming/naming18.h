// Naming compounds, page 18: three questions on hydrogen's compounds:
// hydrogen bromide, magnesium hydroxide and hydrogen nitrate.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut18 : public SteppedPage {
public:
    frmNCTut18();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // The elements of the compound asked about, five labels on one line.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};

    // The steps that ask questions 1, 2 and 3.
    static constexpr int kFirstQuestionStep = 1;
    static constexpr int kLastQuestionStep = 3;

    void ShowStep() override;
    void CmdAnswer_Click(int index);

private:
    void askQuestion(int question);
    design::Lines elements;
};
