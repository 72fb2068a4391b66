// Balancing equations tutorial, page 2: a carbon atom and two oxygen atoms
// join into a molecule of carbon dioxide.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut2 : public SteppedPage {
public:
    frmBETut2();

    // "When " + "carbon", then "combines with " + "oxygen", then
    // "carbon " + "dioxide " + "is formed.".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Shape Shape1{this, "Shape1"};
    forms::ControlArray<forms::Shape> Shape2{this, "Shape2"};
    forms::Label lblC{this, "lblC"};
    forms::ControlArray<forms::Label> lblO{this, "lblO"};

    void ShowStep() override;

private:
    design::Lines lines;
};
