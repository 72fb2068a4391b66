// Writing formulae, page 15: the closing remark before the summary.
#pragma once

#include "shell/stepped_page.h"

class frmWCFT15 : public SteppedPage {
public:
    frmWCFT15();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
