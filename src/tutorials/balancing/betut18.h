// Balancing tutorial, page 18: Na3PO4 + CaCl2 -> Ca3(PO4)2 + NaCl, balanced
// by taking the ions with the largest charge first.
#pragma once

#include "tutorials/balancing/worked_example_page.h"

class frmBETut18 : public WorkedExamplePage {
public:
    frmBETut18();
};
