// The title page of the tutorial on atoms, elements and compounds.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms1 : public TitlePage {
public:
    frmAtoms1();
};
