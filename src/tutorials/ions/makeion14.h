// Making ions, page 20: three special cases follow.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon14 : public SteppedPage {
public:
    frmMakeIon14();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
