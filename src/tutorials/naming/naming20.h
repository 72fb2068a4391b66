// Naming compounds, page 20: the four rules side by side, one box at a time;
// then the way back to the main menu.
#pragma once

#include "shell/stepped_page.h"

class frmNCTut20 : public SteppedPage {
public:
    frmNCTut20();

    forms::Label Label1{this, "Label1"};
    // Box i is shpRuleRect(i) with shpRuleBord(i) inside it and the lines
    // lblRule(5i) to lblRule(5i + 4).
    forms::ControlArray<forms::Shape> shpRuleRect{this, "shpRuleRect"};
    forms::ControlArray<forms::Shape> shpRuleBord{this, "shpRuleBord"};
    forms::ControlArray<forms::Label> lblRule{this, "lblRule"};

    static constexpr int kBoxes = 4;
    static constexpr int kLinesPerBox = 5;

    void ShowStep() override;

private:
    void showBox(int box);
};
