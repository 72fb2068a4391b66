// Atoms tutorial, page 13: an atom is neutral when its protons and
// electrons are equal in number; carbon and neon with their electrons
// orbiting on two shells.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms13 : public SteppedPage {
public:
    frmAtoms13();

    // Four lines of words, standing from the start.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // 0 to 5 the carbon atom's sentence (2 the red "6" over "has 6 protons,",
    // 5 the blue "6 " over "and 6 electrons."), 6 to 11 the neon atom's.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // A proton beside the positive line, an electron beside the negative.
    forms::Image Image1{this, "Image1"};
    forms::Image Image2{this, "Image2"};
    // Carbon and neon nuclei: 0 protons only, 1 protons and neutrons.
    forms::ControlArray<forms::Image> Image3{this, "Image3"};
    forms::ControlArray<forms::Image> Image4{this, "Image4"};
    forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
    forms::Timer Timer1{this, "Timer1"};
    forms::Timer Timer2{this, "Timer2"};

    static constexpr int kCarbonOrbitStep = 5;
    static constexpr int kNeonOrbitStep = 8;

    void ShowStep() override;
    void Timer1_Timer();
    void Timer2_Timer();

private:
    void showLabels(std::initializer_list<int> indexes, bool visible = true);
    void setUpOrbitOn(const forms::Image& nucleus);
    void showElectrons(int count, bool visible);
    design::Lines neutral;
};
