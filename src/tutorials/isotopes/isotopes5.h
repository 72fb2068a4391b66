// Isotopes tutorial, page 5: helium's symbol, its parts pointed out.
#pragma once

#include "tutorials/isotopes/isotopes_common.h"

class frmIsotopes5 : public isotopes::HeliumSymbolPage {
public:
    frmIsotopes5();
};
