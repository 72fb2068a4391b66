// Radioactivity tutorial, page 2: isotopes have the same number of protons but
// different numbers of neutrons, filled in with two buttons.
#pragma once

#include "shell/stepped_page.h"

class frmRadio2 : public SteppedPage {
public:
    frmRadio2();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    // The words the buttons put in: "protons" then "neutrons.".
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // 0 "protons", 1 "neutrons".
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};

    void ShowStep() override;
    void Command1_Click(int index);

private:
    void complete(int word);
};
