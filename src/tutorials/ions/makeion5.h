// Making ions, page 5: neon, whose outer shell is full.
#pragma once

#include "tutorials/ions/noble_gas_page.h"

class frmMakeIon5 : public makeions::NobleGasPage {
public:
    frmMakeIon5();
};
