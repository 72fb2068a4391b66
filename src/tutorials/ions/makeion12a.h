// Making ions, page 17: oxygen in group 16 and the non-metals.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon12a : public makeions::IonTablePage {
public:
    frmMakeIon12a();
    void ShowStep() override;
};
