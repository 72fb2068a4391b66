/*
 * Runs a quiz page that alternates between resting, asking and answered states, and opens a score
 * page over itself when a set ends. The quiz object holds the question, the count and the score;
 * the page copies them into its controls and hands typed text back. Each round goes from a draw in
 * the quiz object, through askQuestion, to one of two submit handlers that meet in answered, then
 * to cmdNextQuestion_Click. Which button is visible records the state, and the key handlers read
 * it to decide what Enter does. The score page comes back through callbacks, one of which starts a
 * new set.
 */
#include "formulas/compound_quiz_pages.h"

#include "forms/keys.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(frmCompQuiz);
REGISTER_PAGE(frmCompQuizScore);

namespace {

const QString kNextCaption = QStringLiteral("Click me for the next question\nor press Enter");

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

frmCompQuiz::frmCompQuiz() : Form(QStringLiteral("frmCompQuiz"))
{
    setCaption(QStringLiteral("Naming Compounds Quiz"));
    setBackColor(palette::Black);

    styleLabel(lblIntro, QStringLiteral("This quiz will help you practise naming compounds."), 30, palette::Cyan);
    lblIntro.Move(600, 2460, 8895, 1455);
    Image1.Move(9960, 1080, 4200, 4200);

    styleLabel(lblQPrompt, QString(), 20.25, palette::Cyan);
    lblQPrompt.Move(0, 840, 15270, 495);
    lblQPrompt.setVisible(false);
    // Each line starts where the one above ends: 1770 + 720 = 2490, and 2490 + 720 = 3210, so a
    // change of label height needs new tops.
    const double tops[] = {1770, 2490, 3210};
    for (int i = 0; i < 3; ++i) {
        Label& l = lblElementQ.add(i);
        styleLabel(l, QString(), 36, palette::Cyan);
        l.Move(4568, tops[i], 6135, 720);
        l.setVisible(false);
    }
    styleLabel(lblQuestion, QString(), 36, palette::Cyan);
    // Shares its top with the first element line, which works because askQuestion shows either
    // this label or the three lines.
    lblQuestion.Move(0, 1770, 15270, 855);
    lblQuestion.setVisible(false);
    styleLabel(lblAnswerPraise, QString(), 30, palette::Cyan);
    lblAnswerPraise.Move(1440, 5760, 12390, 1455);

    txtGuess.setFont(palette::times(36));
    txtGuess.setBackColor(palette::PaleBlue);
    txtGuess.Move(2881, 4290, 9495, 1215);
    txtGuess.setVisible(false);
    txtGuess.setTabIndex(0);
    txtGuess.KeyPress = [this](int& k) { txtGuess_KeyPress(k); };
    // The boxes are 2880 apart and 2295 wide, which leaves a gap of 585 between neighbours.
    const double lefts[] = {3601, 6481, 9361};
    for (int i = 0; i < 3; ++i) {
        TextBox& b = txtSymbolGuess.add(i);
        b.setFont(palette::times(60));
        b.setBackColor(palette::PaleBlue);
        b.Move(lefts[i], 3210, 2295, 1935);
        b.setVisible(false);
        b.setTabIndex(1 + i);
    }
    txtSymbolGuess.KeyPress = [this](int i, int& k) { txtSymbolGuess_KeyPress(i, k); };

    int tab = 4;
    // The four buttons lie on the same spot, so visibility alone decides which can be clicked.
    // They take tab indexes 4 to 7, after the boxes' 0 to 3, and Quit gets the 8 left in tab.
    for (CommandButton* b : {&cmdFirstQuestion, &cmdSubmitAnswer, &cmdSubmit3Answers, &cmdNextQuestion}) {
        styleButton(*b, QString(), 0xC0FFC0, b == &cmdFirstQuestion ? 18 : 14.25, 2775, 1215);
        b->Move(10680, 7680);
        b->setTabIndex(tab++);
        b->setVisible(b == &cmdFirstQuestion);
    }
    cmdFirstQuestion.Click = [this] { cmdFirstQuestion_Click(); };
    cmdSubmitAnswer.Click = [this] { cmdSubmitAnswer_Click(); };
    cmdSubmit3Answers.Click = [this] { cmdSubmit3Answers_Click(); };
    cmdNextQuestion.Click = [this] { cmdNextQuestion_Click(); };

    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, &cmdQuit);
    hideNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack);
    cmdQuit.setTabIndex(tab);
    cmdQuit.Click = [this] { cmdQuit_Click(); };
}

void frmCompQuiz::Form_Load()
{
    LayOutPage(*this);
    Image1.setPicture(Picture::load(QStringLiteral(":/assets/quizzes/compound_quiz.svg")));
    lblAnswerPraise.setCaption(QString());
    cmdFirstQuestion.setCaption(QStringLiteral("OK\nLet's start"));
    cmdSubmitAnswer.setCaption(QStringLiteral("Click me to submit answer\nor press Enter"));
    cmdNextQuestion.setCaption(kNextCaption);
    cmdSubmit3Answers.setCaption(QStringLiteral("Click me to submit answer"));
    setDrawFont(txtGuess.font());
    Randomize();
}

void frmCompQuiz::Form_Unload()
{
    // A score page standing over this page has nothing left to act on.
    closePopup(scorePage_);
}

void frmCompQuiz::cmdFirstQuestion_Click()
{
    // The last answer of a set changes this caption, and the score page can start another set
    // through this handler, so it is put back here.
    cmdNextQuestion.setCaption(kNextCaption);
    cmdNextQuestion.setVisible(false);
    lblIntro.setVisible(false);
    // The set must be started before askQuestion, which only displays what the quiz object already
    // holds.
    quiz.startSet(ProgramRandom());
    askQuestion();
    // Hidden after askQuestion has moved the focus to an answer box, so the focus is not on a
    // button that disappears.
    cmdFirstQuestion.setVisible(false);
}

// Shows the question the logic has just drawn.
void frmCompQuiz::askQuestion()
{
    // Both layouts are cleared first, because the previous question may have used the other one
    // and its text would stay on the page.
    lblQPrompt.setVisible(false);
    lblQuestion.setVisible(false);
    for (Label& l : lblElementQ) {
        l.setCaption(QString());
        l.setVisible(false);
    }
    for (TextBox& b : txtSymbolGuess) {
        b.setText(QString());
        b.setVisible(false);
    }
    txtGuess.setText(QString());
    txtGuess.setVisible(false);
    Image1.setVisible(false);
    lblAnswerPraise.setCaption(QString());

    lblQuestion.setForeColor(quiz.QuestionColour);
    lblQPrompt.setCaption(q(quiz.QuestionPrompt));
    lblQPrompt.setVisible(true);
    // Direction 0 shows the three element lines and asks for the name; any other value shows the
    // name and asks for symbols in the three boxes.
    if (quiz.QuestionDirection == 0) {
        for (int i = 0; i < 3; ++i) {
            lblElementQ[i].setCaption(q(quiz.ElementLines[static_cast<std::size_t>(i)]));
            lblElementQ[i].setVisible(true);
        }
        txtGuess.setVisible(true);
        txtGuess.SetFocus();
        cmdSubmitAnswer.setVisible(true);
        // Enter in the name box presses this button, once; the box's own
        // key handler does not see that Enter.
        cmdSubmitAnswer.setDefault(true);
    } else {
        lblQuestion.setCaption(q(quiz.QuestionName));
        lblQuestion.setVisible(true);
        for (TextBox& b : txtSymbolGuess)
            b.setVisible(true);
        txtSymbolGuess[0].SetFocus();
        cmdSubmit3Answers.setVisible(true);
        // Enter in a symbol box is the boxes' own: it moves along the boxes
        // and submits from the last, so no button may take it first.
        cmdSubmitAnswer.setDefault(false);
    }
}

void frmCompQuiz::txtGuess_KeyPress(int& keyAscii)
{
    keyAscii = FilterLetterKey(keyAscii, 20, txtGuess.TextOutsideSelection());
    if (keyAscii != vbKeyReturn)
        return;
    // The key is used up here. A submission hides its button and shows the next one, so the else
    // keeps a single Enter from doing both.
    keyAscii = 0;
    if (cmdSubmitAnswer.Visible())
        cmdSubmitAnswer_Click();
    else if (cmdNextQuestion.Visible())
        cmdNextQuestion_Click();
}

void frmCompQuiz::txtSymbolGuess_KeyPress(int index, int& keyAscii)
{
    bool enter = false;
    keyAscii = formulas::filterSymbolKey(keyAscii, 2, txtSymbolGuess[index].Text().toStdString(), enter);
    if (!enter)
        return;
    if (cmdSubmit3Answers.Visible()) {
        // Enter in box 0 moves to box 1, in box 1 to box 2, and in box 2 it submits all three,
        // even if some are empty.
        if (index < 2)
            txtSymbolGuess[index + 1].SetFocus();
        else
            cmdSubmit3Answers_Click();
    } else if (cmdNextQuestion.Visible()) {
        // The boxes stay visible after an answer, so Enter in any of them moves on.
        cmdNextQuestion_Click();
    }
}

void frmCompQuiz::cmdSubmitAnswer_Click()
{
    answered(quiz.submitName(txtGuess.Text().toStdString(), ProgramRandom()), cmdSubmitAnswer);
}

void frmCompQuiz::cmdSubmit3Answers_Click()
{
    const std::array<std::string, 3> typed = {txtSymbolGuess[0].Text().toStdString(),
                                              txtSymbolGuess[1].Text().toStdString(),
                                              txtSymbolGuess[2].Text().toStdString()};
    answered(quiz.submitSymbols(typed, ProgramRandom()), cmdSubmit3Answers);
}

// Common end of both kinds of answer. The caller passes its own submit button so that the right
// one is hidden.
void frmCompQuiz::answered(const formulas::AnswerOutcome& out, CommandButton& submit)
{
    lblAnswerPraise.setCaption(q(out.message));
    submit.setVisible(false);
    // The count still includes the question just answered, so equality marks the last one of the
    // set and the button announces the end instead of another question.
    if (quiz.QuestionCount == formulas::QuestionsPerSet)
        cmdNextQuestion.setCaption(QString::fromUtf8(formulas::FinishedCaption));
    cmdNextQuestion.setVisible(true);
    cmdNextQuestion.SetFocus();
}

void frmCompQuiz::cmdNextQuestion_Click()
{
    if (quiz.setFinished()) {
        // The actions run later, from another page, and each uses this page, so whileLoaded ties
        // them to its being loaded. The fourth slot is left empty, since frmCompQuizScore adds no
        // button of its own.
        scorePage_ = QuizScorePage::open<frmCompQuizScore>(
            QStringLiteral("frmCompQuizScore"),
            {quiz.score, whileLoaded(*this, [this] { cmdFirstQuestion_Click(); }),
             whileLoaded(*this, [this] { goTo(QStringLiteral("MainMenu")); }), {}});
        return;
    }
    // The quiz object draws first, then the page's own askQuestion shows the result; in the other
    // order the old question would appear again.
    quiz.askQuestion(ProgramRandom());
    askQuestion();
    cmdNextQuestion.setVisible(false);
}

void frmCompQuiz::cmdQuit_Click() { goTo(QStringLiteral("MainMenu")); }

// ---- the score page ----

frmCompQuizScore::frmCompQuizScore() : QuizScorePage(QStringLiteral("frmCompQuizScore"), 1440)
{
    // The captions follow the order of the actions handed over in cmdNextQuestion_Click: a new
    // set, then the main menu.
    Command1[0].setCaption(QStringLiteral("continue naming compounds"));
    Command1[1].setCaption(QStringLiteral("return to main menu"));
}
