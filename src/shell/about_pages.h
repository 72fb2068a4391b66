// The about page and its page of advice on screen flicker between pages.
#pragma once

#include "forms/form.h"

// Two pages that own their controls as members, each built with its page and a name. The
// constructors set the controls up, Form_Load finishes the text, and the click methods go to
// another page: the first page's Command1 opens the second, and cmdReturn on either goes to the
// main menu.
class InformationForm : public forms::Form {
public:
    InformationForm();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Shape Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton cmdReturn{this, "cmdReturn"};
    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmdGoFast{this, "cmdGoFast"};
    forms::CommandButton cmdGoBack{this, "cmdGoBack"};

    void Form_Load() override;
    void Command1_Click();
    void cmdReturn_Click();
};

class InformationFormFixFlicker : public forms::Form {
public:
    InformationFormFixFlicker();

    // Filled by the constructor with elements 0 to 16, one for each row of the step table.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::CommandButton cmdReturn{this, "cmdReturn"};
    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmdGoFast{this, "cmdGoFast"};
    forms::CommandButton cmdGoBack{this, "cmdGoBack"};

    // The hidden continue button only counts its clicks.
    int continueClicks = 0;

    void Form_Load() override;
    void cmdReturn_Click();
};
