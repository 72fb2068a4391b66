// Making ions, page 24: carbon and silicon in group 14 and the semi-metals.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon16a : public makeions::IonTablePage {
public:
    frmMakeIon16a();
    void ShowStep() override;
};
