// Isotopes tutorial, page 2: where protons, neutrons and electrons are found,
// asked three times; the right answer about electrons sets them orbiting.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmIsotopes2 : public SteppedPage {
public:
    frmIsotopes2();

    forms::Label Label1{this, "Label1"};
    // The particle asked about and "?", joined.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // 0 "orbiting around the nucleus", 1 "in the nucleus".
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::Label Label3{this, "Label3"};
    forms::Image img2p{this, "img2p"};
    forms::Image img2p2n{this, "img2p2n"};
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::Timer Timer1{this, "Timer1"};

    void Form_Load() override;
    void ShowStep() override;
    void Command1_Click(int index);
    void Timer1_Timer();
    void EnableAnswerButtons();
    void DisableAnswerButtons();

private:
    design::Lines question;
    void ask(const QString& opening, const QString& particle, forms::Colour colour);
};
