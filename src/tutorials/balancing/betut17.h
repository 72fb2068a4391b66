// Balancing equations tutorial, page 17 (Handy Hint 2): ions with large
// charges are balanced first, ions with single charges last, with example
// ions written as symbols with their subscripts and charges.
#pragma once

#include "shell/stepped_page.h"

class frmBETut17 : public SteppedPage {
public:
    frmBETut17();

    forms::Label Label1{this, "Label1"};
    // The opening lines (0, 1), the two columns (2 to 7, 8 to 13), the
    // example ions (14 to 34) and the two "eg." (35, 36).
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Shape Shape1{this, "Shape1"};
    forms::Shape Shape2{this, "Shape2"};

    void ShowStep() override;

private:
    void layColumn(forms::Shape& frame, int first);
};
