// The small pop-ups the balancing quiz shows after a set: they tell the
// student how far they have got and lead on, to the same level, up a level
// or back to the main menu. Each acts once, on its button or when it loses
// activation (a click on the quiz page), and only on a quiz page that is
// still there.
#pragma once

#include <functional>

#include "forms/form.h"
#include "shell/popup.h"

// What the quiz page hands the pop-up it opens after a set.
struct EqnQuizHandOver {
    int level = 1;    // the level of the set just finished
    int setsDone = 0; // sets finished at that level
    std::function<void()> sameLevel; // a new set at the same level
    std::function<void()> levelUp;   // a new set a level up
    std::function<void()> toMenu;    // the main menu, the quiz page closing
};

class EqnQuizPopup : public OwnedPopup<EqnQuizHandOver> {
public:
    explicit EqnQuizPopup(const QString& name);

protected:
    // Runs the choice, once, then closes the pop-up.
    void act(const std::function<void()>& choice);
    void quitToMenu() { act(handOver().toMenu); }
    void designLabel(forms::Label& l, const QString& caption, double left, double top, double width,
                     double height, double fontSize);
    void designAction(forms::CommandButton& b, const QString& caption, double left, double top, double width,
                      double height, int tabIndex);
    void designQuit(forms::CommandButton& b, double left, double top, int tabIndex);
};

// After a set of level 1 or 2 when sets of that level are left.
class frmEqnQuizChoice : public EqnQuizPopup {
public:
    frmEqnQuizChoice();
    forms::Label Label2{this, "Label2"};
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};

    void Form_Load() override;
    void Form_Deactivate() override { Command1_Click(0); }
    void Command1_Click(int index);
    void Command2_Click() { quitToMenu(); }
};

// After the last set of level 1 or 2.
class frmEqnQuizEndSet : public EqnQuizPopup {
public:
    frmEqnQuizEndSet();
    forms::Label Label6{this, "Label6"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};

    void Form_Load() override;
    void Form_Deactivate() override { Command1_Click(); }
    void Command1_Click();
    void Command2_Click() { quitToMenu(); }
};

// After a set of level 3 when sets are left.
class frmEqnQuizKeepGoing3 : public EqnQuizPopup {
public:
    frmEqnQuizKeepGoing3();
    forms::Label Label5{this, "Label5"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};

    void Form_Load() override;
    void Form_Deactivate() override { Command1_Click(); }
    void Command1_Click();
    void Command2_Click() { quitToMenu(); }
};

// After the last set of level 3: the title shimmers and the way leads back
// to the main menu.
class frmEqnQuizEndOf3 : public EqnQuizPopup {
public:
    frmEqnQuizEndOf3();
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::CommandButton Command1{this, "Command1"};
    forms::Timer Timer1{this, "Timer1"};

    void Form_Load() override;
    void Form_Deactivate() override { Command1_Click(); }
    void Command1_Click() { quitToMenu(); }
    void Timer1_Timer();
};
