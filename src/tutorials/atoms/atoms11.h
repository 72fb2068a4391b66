// Atoms tutorial, page 11: where the mass and the space of an atom lie,
// beside a helium atom that turns from the start.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms11 : public SteppedPage {
public:
    frmAtoms11();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Image> imgProton{this, "imgProton"};
    forms::ControlArray<forms::Image> imgNeutron{this, "imgNeutron"};
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::Timer Timer1{this, "Timer1"};

    void ShowStep() override;
    void Timer1_Timer();

protected:
    void beforeFirstStep() override;
};
