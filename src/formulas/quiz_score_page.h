// What the element and compound-naming quizzes share: the small score page
// that stands over a quiz page after a set of ten, and the looks of the quiz
// pages' navigation buttons.
#pragma once

#include "forms/form.h"

// The score of a set out of ten, with two choices below it. It acts once:
// on one of its buttons, or on losing activation (a click on the quiz page
// carries on as the first choice does), whichever comes first, and never on
// a quiz page that has gone.
class QuizScorePage : public forms::Form {
public:
    // quizName: the page whose set is scored; the score page stands over it,
    // its top this far down the quiz page's design (twips), where it covers
    // the question and the answer but neither the question line above them
    // nor the quiz page's buttons.
    QuizScorePage(const QString& name, const QString& quizName, double topOverQuiz);

    forms::Label Label2{this, "Label2"};
    forms::Label lblColor{this, "lblColor"};
    forms::Label lblColor2{this, "lblColor2"};
    forms::Timer Timer1{this, "Timer1"};
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};

    void Form_Load() override;
    void Form_Deactivate() override;
    void Command1_Click(int index);
    void Timer1_Timer();

    // The quiz page, while it is loaded.
    forms::Form* quizPage() const;
    // Whether the perfect-score captions are being painted.
    bool paintsRainbow() const { return rainbow_; }

protected:
    // The quiz page's score of the set just finished.
    virtual int quizScore() const = 0;
    // Command1(0): a new set on the same quiz page.
    virtual void continueQuiz() = 0;
    // Command1(1).
    virtual void secondChoice() = 0;
    // Shows the main menu and unloads the quiz page (the caller unloads this page).
    void returnToMenu();

private:
    void paintRainbow();
    QString quizName_;
    bool rainbow_ = false;
};


