// Balancing equations tutorial, page 13: one sentence that opens the hints on balancing.
#pragma once

#include "shell/stepped_page.h"

class frmBETut13 : public SteppedPage {
public:
    frmBETut13();

    forms::Label Label1{this, "Label1"};

    void ShowStep() override;
};
