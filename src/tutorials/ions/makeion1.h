// Making ions, page 1: the tutorial's title.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon1 : public TitlePage {
public:
    frmMakeIon1();
};
