// Making ions, page 22: hydrogen, placed in group 1 but not a metal.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon15a : public makeions::IonTablePage {
public:
    frmMakeIon15a();
    void ShowStep() override;
};
