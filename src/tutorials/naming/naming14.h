// Naming compounds, page 14: every rule has its exception; rule 4, hydrogen.
#pragma once

#include "shell/stepped_page.h"

class frmNCTut14 : public SteppedPage {
public:
    frmNCTut14();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Shape shpRuleRect{this, "shpRuleRect"};
    forms::Shape shpRuleBord{this, "shpRuleBord"};
    forms::ControlArray<forms::Label> lblRule{this, "lblRule"};

    void ShowStep() override;
};
