// The small pop-ups the balancing quiz shows after a set: they tell the
// student how far they have got and lead on, to the same level, up a level
// or back to the main menu. Each acts once, on its button or when it loses
// activation (a click on the quiz page), and only on a quiz page that is
// still there.
#pragma once

#include <functional>

#include "forms/form.h"

class frmEqnQuiz;

class EqnQuizPopup : public forms::Form {
public:
    explicit EqnQuizPopup(const QString& name);

protected:
    // Runs the action on the quiz page, once, then closes the pop-up.
    void act(const std::function<void(frmEqnQuiz&)>& onQuiz);
    // Back to the main menu, closing the quiz page with the pop-up.
    void quitToMenu();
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
