// Radioactivity tutorial, page 6: the half-life of cobalt-60, shown by 128
// nuclei decaying half at a time.
#pragma once

#include "shell/stepped_page.h"

// Holds the controls and running state of a page that has both a step handler and a timer handler.
// The three counters are members, not locals, so their values outlast a single call of either
// handler, and each of them starts at zero.
class frmRadio6 : public SteppedPage {
public:
    frmRadio6();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::ControlArray<forms::Shape> ShapeNucleus{this, "ShapeNucleus"};
    forms::Shape shapeCobalt60Nucleus{this, "shapeCobalt60Nucleus"};
    forms::Shape shapeDecayedNucleus{this, "shapeDecayedNucleus"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Timer Timer1Decay{this, "Timer1Decay"};

    double DecayCount = 0;
    int DecayTarget = 0;
    int PickedNucleus = 0;

    void ShowStep() override;
    void Timer1Decay_Timer();
};
