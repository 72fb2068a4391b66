// Making ions, page 13: chlorine in group 17 and the halogens.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon10a : public makeions::IonTablePage {
public:
    frmMakeIon10a();
    void ShowStep() override;
};
