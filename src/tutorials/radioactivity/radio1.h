// The title page of the radioactivity tutorial.
#pragma once

#include "shell/stepped_page.h"

class frmRadio1 : public TitlePage {
public:
    frmRadio1();
    // Alpha, beta and gamma in the subtitle's gaps.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
};
