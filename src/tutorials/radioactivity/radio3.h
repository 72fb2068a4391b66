// Radioactivity tutorial, page 3: three isotopes of carbon, as nuclei and as
// symbols.
#pragma once

#include "shell/stepped_page.h"

class frmRadio3 : public SteppedPage {
public:
    frmRadio3();

    forms::Label Label1{this, "Label1"};
    // 0 carbon-12, 1 carbon-13, 2 the nucleus carbon-14 is drawn from.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    // Carbon-14's two extra neutrons.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::ControlArray<forms::Label> Label8{this, "Label8"};
    // The isotopes' names under their symbols.
    forms::ControlArray<forms::Label> Label9{this, "Label9"};

    void ShowStep() override;
};
