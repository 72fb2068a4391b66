// Naming compounds, page 10: potassium, sulfur and oxygen make potassium
// sulfate; rule 1 recalled, then rule 3, the -ATE ending, in the rule box.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut10 : public SteppedPage {
public:
    frmNCTut10();

    // "When potassium, sulfur and oxygen".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // "potassium sulf" "ate", the ending in red.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Shape shpRuleRect{this, "shpRuleRect"};
    forms::Shape shpRuleBord{this, "shpRuleBord"};
    forms::ControlArray<forms::Label> lblRule{this, "lblRule"};

    void ShowStep() override;

private:
    design::Lines whenTheyCombine;
    design::Lines potassiumSulfate;
};
