// Atoms tutorial, page 15, the summary and last page: elements, compounds
// and the three particles of an atom, beside a turning helium atom; it
// leads back to the main menu.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms15 : public SteppedPage {
public:
    frmAtoms15();

    forms::Label Label1{this, "Label1"};
    // "Elements " "contain only " "one " "type of atom."
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // "Compounds " "contain " "2 or more " "elements."
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    // "p" "ositive " "p" "rotons,"
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    // "neut" "ral " "neut" "rons,"
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    // "n" "e" "gative " "e" "lectrons."
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    forms::ControlArray<forms::Image> imgProton{this, "imgProton"};
    forms::ControlArray<forms::Image> imgNeutron{this, "imgNeutron"};
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::Timer Timer1{this, "Timer1"};

    static constexpr int kReturnStep = 7;

    void ShowStep() override;
    void Timer1_Timer();

protected:
    void beforeFirstStep() override;

private:
    design::Lines elements, compounds, protons, neutrons, electrons;
};
