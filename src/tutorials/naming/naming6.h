// Naming compounds, page 6: magnesium and fluorine, and three names to choose
// from for the compound they form.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut6 : public SteppedPage {
public:
    frmNCTut6();

    // "When the metal magnesium" and "combines with the gas fluorine".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Image imgMagnesium{this, "imgMagnesium"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};

    static constexpr int kQuestionStep = 2;
    static constexpr int kRightAnswer = 2;

    void ShowStep() override;
    void CmdAnswer_Click(int index);

private:
    design::Lines whenTheMetal;
    design::Lines combinesWith;
};
