// Making ions, page 4: the magic electron numbers 2, 8, 8 of the first
// three shells.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon4 : public SteppedPage {
public:
    frmMakeIon4();

    // "The ", "1st shell", " can contain" / "2", " electrons."
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Image imgNucleus{this, "imgNucleus"};
    forms::Image imgShell1{this, "imgShell1"};
    forms::Image imgShell2{this, "imgShell2"};
    forms::Image imgShell3{this, "imgShell3"};
    forms::ControlArray<forms::Image> imgElectron1{this, "imgElectron1"};
    forms::ControlArray<forms::Image> imgElectron2{this, "imgElectron2"};
    forms::ControlArray<forms::Image> imgElectron3{this, "imgElectron3"};
    // The two notes on the 3rd shell, each in a yellow box.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // The magic numbers: (0) to (2) orange on the left, (3) to (5) green on
    // the right.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};

    void ShowStep() override;

private:
    void showShellElectrons(int shell, bool visible);
    void joinLines();
};
