// Making ions, page 23, special case 2: carbon and silicon, with four outer
// electrons each, form no ions at all; both answers to its question are
// wrong, and the student must try both before going on.
#pragma once

#include "shell/stepped_page.h"

class frmMakeIon16 : public SteppedPage {
public:
    frmMakeIon16();

    forms::Label Label1{this, "Label1"};
    // "Carbon  ", "and ", "silicon ", "atoms have" / "4 ", "electrons in their outer shells."
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::ControlArray<forms::Image> imgNucleus{this, "imgNucleus"};
    forms::Image imgShell2{this, "imgShell2"};
    forms::ControlArray<forms::Image> imgShell3{this, "imgShell3"};
    forms::ControlArray<forms::Image> imgElectron1{this, "imgElectron1"};
    forms::ControlArray<forms::Image> imgElectron2{this, "imgElectron2"};
    forms::ControlArray<forms::Image> imgElectron3{this, "imgElectron3"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};

    bool TriedReceive = false;
    bool TriedGiveAway = false;

    void Form_Load() override;
    void ShowStep() override;
    void CmdAnswer_Click(int index);

    static constexpr int kAskStep = 3;

private:
    void joinLines();
};
