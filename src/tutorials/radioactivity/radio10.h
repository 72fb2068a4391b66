// Radioactivity tutorial, page 10: americium-241 decays into an unknown
// nucleus and an alpha particle.
#pragma once

#include "tutorials/radioactivity/radio_common.h"

// The symbols, nucleus picture and arrow lines that ShowStep changes belong to the base page, and
// only this page's sentences and clues are declared here.
class frmRadio10 : public radio::AlphaDecayPage {
public:
    frmRadio10();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Image ImageGap{this, "ImageGap"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label8{this, "Label8"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};

    void ShowStep() override;

private:
    // Step 4 hides the first group, with Label2, before it shows the second.
    design::Lines protons;
    design::Lines decays;
};
