// Making ions, page 9: what has all this got to do with ions?
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon8 : public SteppedPage {
public:
    frmMakeIon8();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
