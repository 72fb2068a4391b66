// Radioactivity tutorial, page 4: stable and radioactive isotopes, side by
// side in two frames.
#pragma once

#include "shell/stepped_page.h"

class frmRadio4 : public SteppedPage {
public:
    frmRadio4();

    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label10{this, "Label10"};
    // The words dropped into the gaps: "stable", " decay".
    forms::ControlArray<forms::Label> LabelWord{this, "LabelWord"};
    // 0 carbon-12, 1 carbon-13, 2 carbon-14 with its two extra neutrons.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::Shape> ShapeNeutron{this, "ShapeNeutron"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::ControlArray<forms::Label> Label8{this, "Label8"};

    void ShowStep() override;
};
