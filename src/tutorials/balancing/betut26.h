// Balancing tutorial, page 26: Fe + O2 -> Fe2O3, oxygen balanced by
// cross-multiplying, then iron.
#pragma once

#include "tutorials/balancing/worked_example_page.h"

class frmBETut26 : public WorkedExamplePage {
public:
    frmBETut26();

    // Orange below the equation from O2's coefficient to the 3 of Fe2O3,
    // pink above it from the 2 of O2 to Fe2O3's coefficient.
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
};
