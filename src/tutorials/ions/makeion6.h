// Making ions, page 6: argon, whose outer shell is full.
#pragma once

#include "tutorials/ions/noble_gas_page.h"

class frmMakeIon6 : public makeions::NobleGasPage {
public:
    frmMakeIon6();
};
