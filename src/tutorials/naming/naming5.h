// Naming compounds, page 5: sodium and chlorine make sodium chloride; rules 1
// and 2 in the rule box, each explained in a clue box.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut5 : public SteppedPage {
public:
    frmNCTut5();

    // "When sodium and chlorine combine".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // "sodium chlor" "ide", the ending in its own colour.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Shape shpRuleRect{this, "shpRuleRect"};
    forms::Shape shpRuleBord{this, "shpRuleBord"};
    forms::ControlArray<forms::Label> lblRule{this, "lblRule"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};

    void ShowStep() override;

private:
    design::Lines whenTheyCombine;
    design::Lines sodiumChloride;
};
