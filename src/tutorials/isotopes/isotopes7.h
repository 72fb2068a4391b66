// Isotopes tutorial, page 7: helium's complete symbol, its three parts
// pointed out.
#pragma once

#include "tutorials/isotopes/isotopes_common.h"

class frmIsotopes7 : public isotopes::HeliumSymbolPage {
public:
    frmIsotopes7();

    forms::Label Label5{this, "Label5"};
};
