// Balancing tutorial, page 27, Handy Hint 6, the last page: practise, and
// practise more; then the way back to the main menu.
#pragma once

#include "shell/stepped_page.h"

class frmBETut27 : public SteppedPage {
public:
    frmBETut27();

    static constexpr int kFarewellStep = 6;

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // Only the place of the farewell help box.
    forms::Shape Shape1{this, "Shape1"};

    void ShowStep() override;
};
