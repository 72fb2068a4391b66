// Balancing equations tutorial, page 9: one sentence that opens the rules for counting atoms.
#pragma once

#include "shell/stepped_page.h"

class frmBETut9 : public SteppedPage {
public:
    frmBETut9();

    forms::Label Label1{this, "Label1"};

    void ShowStep() override;
};
