// The main menu: one button for each tutorial and quiz and the about page,
// with pictures beside the tutorials.
#pragma once

#include "forms/form.h"

class MainMenu : public forms::Form {
public:
    MainMenu();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::CommandButton cmdQuitMenu{this, "cmdQuitMenu"};
    forms::ControlArray<forms::Image> Image1{this, "Image1"};

    // The page each entry opens, by button index.
    static QString targetOf(int index);

    void Form_Load() override;
    void Command1_Click(int index);
    void cmdQuitMenu_Click();
};
