// Making ions, page 11: sodium in group 1 and the alkali metals.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon9a : public makeions::IonTablePage {
public:
    frmMakeIon9a();
    void ShowStep() override;
};
