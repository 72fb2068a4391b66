// What the element and compound-naming quizzes share: the small score page
// that stands over a quiz page after a set of ten, and the looks of the quiz
// pages' navigation buttons.
#pragma once

#include <functional>

#include "forms/form.h"
#include "shell/popup.h"

// What the quiz page hands its score page.
struct QuizScoreHandOver {
    int score = 0;                      // right answers in the set, out of ten
    std::function<void()> continueQuiz; // Command1(0), and a click away: a new set
    std::function<void()> secondChoice; // Command1(1)
    std::function<void()> quit;         // Command2, where the page has one
};

// The score of a set out of ten, with two choices below it. It acts once:
// on one of its buttons, or on losing activation (a click on the quiz page
// carries on as the first choice does), whichever comes first.
class QuizScorePage : public OwnedPopup<QuizScoreHandOver> {
public:
    // The score page stands over its quiz page, its top this far down the
    // quiz page's design (twips), where it covers the question and the
    // answer but neither the question line above them nor the quiz page's
    // buttons.
    QuizScorePage(const QString& name, double topOverQuiz);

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

    // Whether the perfect-score captions are being painted.
    bool paintsRainbow() const { return rainbow_; }

private:
    void paintRainbow();
    bool rainbow_ = false;
};


