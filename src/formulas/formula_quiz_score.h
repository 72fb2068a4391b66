// The score page of the writing-formulae quiz: a pop-up over the quiz page
// after each set of five, with the clues the set needed, the best five sets
// at the level, news of a new level, and the way on.
#pragma once

#include <functional>

#include "forms/form.h"
#include "shell/popup.h"

// What the quiz page hands its score page; the score itself is the quiz
// module's.
struct FormulaScoreHandOver {
    std::function<void()> continueQuiz; // Command1(0), and a click away: the next set
    std::function<void()> toMenu;       // Command1(1)
    std::function<void(int)> showLevel; // the set took the quiz to this level
};

class frmFormulaQuizScore : public OwnedPopup<FormulaScoreHandOver> {
public:
    frmFormulaQuizScore();

    forms::Label Label2{this, "Label2"};
    forms::Label lblColor{this, "lblColor"};
    forms::Label lblColor2{this, "lblColor2"};
    forms::Label lblScores{this, "lblScores"};
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    forms::Timer Timer1{this, "Timer1"};

    void Form_Load() override;
    void Form_Deactivate() override;
    void Command1_Click(int index);
    void Timer1_Timer();

private:
    // Index 0 starts the next set, 1 goes back to the main menu; either way
    // the page closes. Runs once, whichever of a button and the loss of
    // activation comes first.
    void act(int index);
};
