// Balancing tutorial, page 19, Handy Hint 3: elements that appear once on
// each side are balanced first, those in more than one compound last.
#pragma once

#include "shell/stepped_page.h"

class frmBETut19 : public SteppedPage {
public:
    frmBETut19();

    forms::Label Label1{this, "Label1"};
    // The first rule in 0 to 5; the second in 6 to 11, its joined parts
    // numbered from the end of each line.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};

    void ShowStep() override;
};
