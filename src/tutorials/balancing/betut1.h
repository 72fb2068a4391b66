// Balancing equations tutorial, page 1: the title.
#pragma once

#include "shell/stepped_page.h"

class frmBETut1 : public TitlePage {
public:
    frmBETut1();
};
