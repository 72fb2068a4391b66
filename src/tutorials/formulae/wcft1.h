// Writing formulae, page 1: the tutorial's title.
#pragma once

#include "shell/stepped_page.h"

class frmWCFT1 : public TitlePage {
public:
    frmWCFT1();
};
