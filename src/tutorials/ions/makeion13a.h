// Making ions, page 19: aluminium in group 13 and the basic metals.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon13a : public makeions::IonTablePage {
public:
    frmMakeIon13a();
    void ShowStep() override;
};
