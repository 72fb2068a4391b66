// Writing formulae, page 2: what the tutorial teaches.
#pragma once

#include "shell/stepped_page.h"

class frmWCFT2 : public SteppedPage {
public:
    frmWCFT2();

    forms::Label Label1{this, "Label1"};

    void ShowStep() override;
};
