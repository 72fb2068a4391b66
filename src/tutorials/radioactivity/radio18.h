// Radioactivity tutorial, page 18: cobalt-60 decays to nickel-60 by beta
// decay, then sends out a gamma ray that travels across the page.
#pragma once

#include "shell/stepped_page.h"

class frmRadio18 : public SteppedPage {
public:
    frmRadio18();

    // The wave stands from the start, hidden under its black cover strips.
    forms::Image ImageGammaWave{this, "ImageGammaWave"};
    forms::ControlArray<forms::Shape> ShapeWaveCover{this, "ShapeWaveCover"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    // Beta and gamma in the sentences' gaps.
    forms::ControlArray<forms::Image> ImageGreek{this, "ImageGreek"};
    // Cobalt-60's and nickel-60's seven helium nuclei.
    forms::ControlArray<forms::Image> ImageCobalt{this, "ImageCobalt"};
    forms::ControlArray<forms::Image> ImageNickel{this, "ImageNickel"};
    forms::Image ImageElectron{this, "ImageElectron"};
    forms::Shape ShapeElectronEnd{this, "ShapeElectronEnd"};
    // 0 to 5 the arrows; 6, 7 and 8, 9 the beta's plus signs; 10 to 13 the gamma's.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::Image ImageBeta{this, "ImageBeta"};
    forms::Label LabelBetaMass{this, "LabelBetaMass"};
    forms::Label LabelBetaCharge{this, "LabelBetaCharge"};
    forms::Image ImageGamma{this, "ImageGamma"};
    forms::Timer TimerElectron{this, "TimerElectron"};
    forms::Timer TimerWaveCover{this, "TimerWaveCover"};

    double GlideSteps = 20;
    double GlideTick = 0;
    double GlideFromX = 0, GlideFromY = 0, GlideToX = 0;
    int GlideToY = 0;
    int WaveStrip = 0;

    void ShowStep() override;
    void TimerElectron_Timer();
    void TimerWaveCover_Timer();
};
