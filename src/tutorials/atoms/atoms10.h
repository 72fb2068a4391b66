// Atoms tutorial, page 10: the nucleus of helium, its two protons and two
// neutrons, and the two electrons that orbit it.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms10 : public SteppedPage {
public:
    frmAtoms10();

    // "The protons and neutrons are found" / "in the middle of the atom.",
    // standing from the start.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "This is called the " "NUCLEUS."
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Image> imgProton{this, "imgProton"};
    forms::ControlArray<forms::Image> imgNeutron{this, "imgNeutron"};
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::Timer Timer1{this, "Timer1"};

    static constexpr int kOrbitStep = 4;

    void ShowStep() override;
    void Timer1_Timer();

protected:
    void beforeFirstStep() override;

private:
    design::Lines middle;
    design::Lines nucleus;
};
