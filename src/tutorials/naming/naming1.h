// Naming compounds, page 1: the tutorial's title.
#pragma once

#include "shell/stepped_page.h"

class frmNCTut1 : public TitlePage {
public:
    frmNCTut1();
};
