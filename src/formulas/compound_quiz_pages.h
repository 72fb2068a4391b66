// The compound-naming quiz: name a compound from its elements, or type the
// symbols of the elements of a named compound into three boxes; and its
// score page.
#pragma once

#include <QPointer>
#include <array>

#include "forms/form.h"
#include "formulas/model/compound_quiz_logic.h"
#include "formulas/quiz_score_page.h"

class frmCompQuiz : public forms::Form {
public:
    frmCompQuiz();

    forms::Label lblIntro{this, "lblIntro"};
    forms::Image Image1{this, "Image1"};
    forms::Label lblQPrompt{this, "lblQPrompt"};
    forms::ControlArray<forms::Label> lblElementQ{this, "lblElementQ"};
    forms::Label lblQuestion{this, "lblQuestion"};
    forms::Label lblAnswerPraise{this, "lblAnswerPraise"};
    forms::TextBox txtGuess{this, "txtGuess"};
    forms::ControlArray<forms::TextBox> txtSymbolGuess{this, "txtSymbolGuess"};
    forms::CommandButton cmdFirstQuestion{this, "cmdFirstQuestion"};
    forms::CommandButton cmdSubmitAnswer{this, "cmdSubmitAnswer"};
    forms::CommandButton cmdSubmit3Answers{this, "cmdSubmit3Answers"};
    forms::CommandButton cmdNextQuestion{this, "cmdNextQuestion"};
    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmdGoFast{this, "cmdGoFast"};
    forms::CommandButton cmdGoBack{this, "cmdGoBack"};
    forms::CommandButton cmdQuit{this, "cmdQuit"};

    int score() const { return quiz.score; }
    const formulas::CompoundQuiz& state() const { return quiz; }

    void Form_Load() override;
    void Form_Unload() override;
    // Starts a set of ten; the score page calls it to carry on.
    void cmdFirstQuestion_Click();
    void txtGuess_KeyPress(int& keyAscii);
    void txtSymbolGuess_KeyPress(int index, int& keyAscii);
    void cmdSubmitAnswer_Click();
    void cmdSubmit3Answers_Click();
    void cmdNextQuestion_Click();
    void cmdQuit_Click();

private:
    void askQuestion();
    QPointer<forms::Form> scorePage_;
    void answered(const formulas::AnswerOutcome& out, forms::CommandButton& submit);
    formulas::CompoundQuiz quiz;
};

class frmCompQuizScore : public QuizScorePage {
public:
    frmCompQuizScore();
};
