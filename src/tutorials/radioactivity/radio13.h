// Radioactivity tutorial, page 13: beta decay, a neutron splitting into a
// proton and an electron, and the beta particle's symbol.
#pragma once

#include "shell/stepped_page.h"

class frmRadio13 : public SteppedPage {
public:
    frmRadio13();

    forms::Image ImageHeading{this, "ImageHeading"};
    forms::Label LabelHeading{this, "LabelHeading"};
    forms::Shape ShapeClue{this, "ShapeClue"};
    forms::Label LabelClue{this, "LabelClue"};
    // Beta in the clue, before Label3 and in Label9(1).
    forms::ControlArray<forms::Image> ImageBeta{this, "ImageBeta"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    // The picture equation: neutron, arrow, neutron then proton, electron, plus.
    forms::ControlArray<forms::Image> ImageNeutron{this, "ImageNeutron"};
    forms::Image ImageProton{this, "ImageProton"};
    forms::Image ImageElectron{this, "ImageElectron"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Shape ShapeEnd{this, "ShapeEnd"};
    // The proton's and the electron's panels and their sentences.
    forms::ControlArray<forms::Shape> ShapePanel{this, "ShapePanel"};
    forms::ControlArray<forms::Label> LabelPanel{this, "LabelPanel"};
    forms::Label Label8{this, "Label8"};
    forms::ControlArray<forms::Label> Label9{this, "Label9"};
    // The beta particle's symbol.
    forms::Image ImageSymbol{this, "ImageSymbol"};
    forms::Label LabelMass{this, "LabelMass"};
    forms::Label LabelCharge{this, "LabelCharge"};
    forms::Label Label10{this, "Label10"};
    forms::Label Label11{this, "Label11"};
    forms::Timer TimerEquation{this, "TimerEquation"};
    forms::Timer Timer1{this, "Timer1"};

    int EquationPhase = 0;
    double GlideSteps = 20;
    int GlideTick = 0;
    double GlideFromX = 0, GlideFromY = 0, GlideToX = 0;
    int GlideToY = 0;

    void Form_Load() override;
    void ShowStep() override;
    void TimerEquation_Timer();
    void Timer1_Timer();
};
