// The start-up page: the title shimmering in random colours inside a frame
// of 24 picture tiles that keep changing.
#pragma once

#include "forms/form.h"

class Welcome : public forms::Form {
public:
    Welcome();

    forms::Label Label2{this, "Label2"};
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::Timer Timer1{this, "Timer1"};
    forms::CommandButton cmdWelcomeContinue{this, "cmdWelcomeContinue"};
    forms::CommandButton cmdWelcomeQuit{this, "cmdWelcomeQuit"};

    static constexpr int kTiles = 24;

    void Form_Load() override;
    void Timer1_Timer();
    void cmdWelcomeContinue_Click();
    void cmdWelcomeQuit_Click();
};
