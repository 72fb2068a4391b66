// Radioactivity tutorial, page 12: the new nucleus's mass number.
#pragma once

#include "tutorials/radioactivity/radio_common.h"

class frmRadio12 : public radio::AlphaDecayPage {
public:
    frmRadio12();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};

    void ShowStep() override;
};
