// Making ions, page 26: the transition metals, lit one after another.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon17a : public makeions::IonTablePage {
public:
    frmMakeIon17a();

    forms::Label Label4{this, "Label4"};
    // The running atomic number of the transition metals' loop.
    int ElementIndex = 0;

    void ShowStep() override;
};
