// Balancing tutorial, page 20: Ca(OH)2 + HCl -> CaCl2 + H2O, where hydrogen,
// in more than one compound, is left until last.
#pragma once

#include "tutorials/balancing/worked_example_page.h"

class frmBETut20 : public WorkedExamplePage {
public:
    frmBETut20();

    forms::Image imgBalLast{this, "imgBalLast"};
};
