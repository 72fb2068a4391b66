// Making ions, page 15: calcium in group 2 and the alkaline earth metals.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon11a : public makeions::IonTablePage {
public:
    frmMakeIon11a();
    void ShowStep() override;
};
