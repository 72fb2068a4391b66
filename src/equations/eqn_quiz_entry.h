// The way into the balancing quiz: the guided introduction, the quiz itself,
// or back to the main menu.
#pragma once

#include "forms/form.h"

class frmEqnQuizIntroChoice3 : public forms::Form {
public:
    frmEqnQuizIntroChoice3();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};

    // Where each button leads, by index.
    static QString targetOf(int index);

    void Form_Load() override;
    void Command1_Click(int index);
};
