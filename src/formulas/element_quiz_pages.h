// The element quizzes: the page that chooses between them, the quiz on the
// names and symbols of twenty common elements, the quiz on the names,
// symbols and atomic numbers of the first twenty elements, and the score
// page of each.
#pragma once

#include <QPointer>

#include "forms/form.h"
#include "formulas/model/element_quiz_logic.h"
#include "formulas/quiz_score_page.h"

class frmElemQuizIntro : public forms::Form {
public:
    frmElemQuizIntro();

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};

    void Form_Load() override;
    void Command1_Click(int index);
};

class frmElementQuiz : public forms::Form {
public:
    frmElementQuiz();

    forms::Label lblIntro{this, "lblIntro"};
    forms::Image Image1{this, "Image1"};
    forms::Label lblQPrompt{this, "lblQPrompt"};
    forms::Label lblQuestion{this, "lblQuestion"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox txtGuess{this, "txtGuess"};
    forms::CommandButton cmdFirstQuestion{this, "cmdFirstQuestion"};
    forms::CommandButton cmdSubmitAnswer{this, "cmdSubmitAnswer"};
    forms::CommandButton cmdNextQuestion{this, "cmdNextQuestion"};
    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmdGoFast{this, "cmdGoFast"};
    forms::CommandButton cmdGoBack{this, "cmdGoBack"};
    forms::CommandButton cmdQuit{this, "cmdQuit"};

    // Right answers in the set being asked.
    int score() const { return quiz.score; }
    const formulas::CommonElementQuiz& state() const { return quiz; }

    void Form_Load() override;
    void Form_Unload() override;
    // Starts a set of ten; the score page calls it to carry on.
    void cmdFirstQuestion_Click();
    void cmdSubmitAnswer_Click();
    void cmdNextQuestion_Click();
    void cmdQuit_Click();
    void txtGuess_KeyPress(int& keyAscii);

private:
    void askQuestion();
    formulas::CommonElementQuiz quiz;
    QPointer<forms::Form> scorePage_;
};

class frmNumSymQuiz : public forms::Form {
public:
    frmNumSymQuiz();

    forms::Label lblIntro{this, "lblIntro"};
    forms::Image Image1{this, "Image1"};
    forms::Label lblQPrompt{this, "lblQPrompt"};
    forms::Label lblQuestion{this, "lblQuestion"};
    forms::Label lblAPrompt{this, "lblAPrompt"};
    forms::Label lblAnswerPraise{this, "lblAnswerPraise"};
    forms::TextBox txtSymbolGuess{this, "txtSymbolGuess"};
    forms::TextBox txtGuess{this, "txtGuess"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdFirstQuestion{this, "cmdFirstQuestion"};
    forms::CommandButton cmdSubmitSymbol{this, "cmdSubmitSymbol"};
    forms::CommandButton cmdSubmitAnswer{this, "cmdSubmitAnswer"};
    forms::CommandButton cmdSubmitNumber{this, "cmdSubmitNumber"};
    forms::CommandButton cmdNextQuestion{this, "cmdNextQuestion"};
    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmdGoFast{this, "cmdGoFast"};
    forms::CommandButton cmdGoBack{this, "cmdGoBack"};
    forms::CommandButton cmdQuit{this, "cmdQuit"};

    int score() const { return quiz.score; }
    const formulas::FirstTwentyQuiz& state() const { return quiz; }
    // The answer box of the question being asked, and its submit button.
    forms::TextBox& answerBox();
    forms::CommandButton& submitButton();

    void Form_Load() override;
    void Form_Unload() override;
    void cmdFirstQuestion_Click();
    void cmdSubmitSymbol_Click() { submit(); }
    void cmdSubmitAnswer_Click() { submit(); }
    void cmdSubmitNumber_Click() { submit(); }
    void cmdNextQuestion_Click();
    void cmdQuit_Click();

private:
    void askQuestion();
    void submit();
    // Enter that reaches a box (its submit button is gone): on to the next
    // question, if that is offered.
    void answerBoxKeyPress(int& keyAscii);
    formulas::FirstTwentyQuiz quiz;
    QPointer<forms::Form> scorePage_;
};

// The score page of either element quiz: carry on, switch to the other
// quiz, or quit to the main menu.
class ElementQuizScorePage : public QuizScorePage {
public:
    ElementQuizScorePage(const QString& name, double topOverQuiz);

    forms::CommandButton Command2{this, "Command2"};
    void Command2_Click();
};

class frmSymQuizScore : public ElementQuizScorePage {
public:
    frmSymQuizScore();
};

class frmNumSymQuizScore : public ElementQuizScorePage {
public:
    frmNumSymQuizScore();
};
