// Radioactivity tutorial, page 16: the mass number stays the same.
#pragma once

#include "tutorials/radioactivity/radio_common.h"

class frmRadio16 : public radio::BetaDecayPage {
public:
    frmRadio16();

    forms::Label Label1{this, "Label1"};

    void ShowStep() override;
};
