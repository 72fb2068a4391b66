// Balancing tutorial, page 25: Al + Br2 -> AlBr3, balanced through the
// smallest common multiple of 2 and 3, shown as cross-multiplying arrows.
#pragma once

#include "tutorials/balancing/worked_example_page.h"

class frmBETut25 : public WorkedExamplePage {
public:
    frmBETut25();

    // Orange below the equation from Br2's coefficient to the 3 of AlBr3,
    // pink above it from the 2 of Br2 to AlBr3's coefficient.
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
};
