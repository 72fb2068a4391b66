// Making ions, page 28, the tutorial's last: the four-step recipe for
// making an ion, worked on sodium, one quarter of the page at a time.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon19 : public SteppedPage {
public:
    frmMakeIon19();

    // The four quarters' dark purple boxes.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // (0) to (10) in the first quarter, (11) to (21) in the fourth.
    forms::ControlArray<forms::Image> imgProton{this, "imgProton"};
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // (0) sodium's empty shells, (1) filled, (2) its 2 and 8 electrons.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::Label lbl288{this, "lbl288"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // The lone outer electron, which slides away.
    forms::Image Image2{this, "Image2"};
    // (1) covers the old outer ring, (0) marks the new one.
    forms::ControlArray<forms::Shape> Shape2{this, "Shape2"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::Timer tmrMove{this, "tmrMove"};

    void ShowStep() override;
    void tmrMove_Timer();

    static constexpr int kSlideStep = 6, kSlideMoves = 20;
};
