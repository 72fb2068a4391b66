// The title page of the isotopes tutorial.
#pragma once

#include "shell/stepped_page.h"

class frmIsotopes1 : public TitlePage {
public:
    frmIsotopes1();
};
