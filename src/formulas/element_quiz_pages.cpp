/*
 * Lets the student choose between two element quizzes, runs each as a loop of question, answer and
 * next, and ends a set with a score page. In both quizzes a model object draws questions, judges
 * answers and keeps count, while the page shows its state and passes typed text to it. The model
 * must therefore draw before askQuestion displays. Visible buttons stand for the current step, and
 * the Enter handling depends on them. The first quiz has one answer box that it resizes for each
 * question; the second picks one of three boxes with a matching submit button. The score pages act
 * on their quiz through callbacks.
 */
#include "formulas/element_quiz_pages.h"

#include "forms/keys.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(frmElemQuizIntro);
REGISTER_PAGE(frmElementQuiz);
REGISTER_PAGE(frmNumSymQuiz);
REGISTER_PAGE(frmSymQuizScore);
REGISTER_PAGE(frmNumSymQuizScore);

namespace {


const QString kFirstCaption = QStringLiteral("OK\nLet's start");
const QString kSubmitCaption = QStringLiteral("Click me to submit answer\nor press Enter");
const QString kNextCaption = QStringLiteral("Click me for the next question\nor press Enter");

// Leaves the box hidden; the pages show it once there is a question to answer.
void styleBox(TextBox& box, double size, Colour back)
{
    box.setFont(palette::times(size));
    box.setBackColor(back);
    box.setVisible(false);
}

} // namespace

// ---- the choice between the two quizzes ----

frmElemQuizIntro::frmElemQuizIntro() : Form(QStringLiteral("frmElemQuizIntro"))
{
    setCaption(QStringLiteral("Elements and Symbols Quiz - Choice"));
    setBackColor(palette::Black);

    styleLabel(Label1, QStringLiteral("Do you want to . . . . "), 30, palette::Cyan);
    Label1.Move(2535, 1680, 10200, 735);

    // The order here must match the targets in Command1_Click, because the button's index is the
    // only link between a caption and the page it opens.
    const char* captions[] = {"learn names and symbols of common elements",
                              "learn names, symbols and atomic numbers of the first 20 elements",
                              "return to main menu"};
    for (int i = 0; i < 3; ++i) {
        CommandButton& b = Command1.add(i);
        // The third button, at 975 high, is less than half the height of the two quiz choices
        // above it.
        styleButton(b, QString::fromUtf8(captions[i]), palette::Yellow, 30, 6375, i == 2 ? 975 : 2175);
        b.setTabIndex(i);
    }
    Command1[0].Move(840, 3120);
    Command1[1].Move(8055, 3120);
    Command1[2].Move(4448, 6720);
    Command1.Click = [this](int i) { Command1_Click(i); };
}

void frmElemQuizIntro::Form_Load() { LayOutPage(*this); }

void frmElemQuizIntro::Command1_Click(int index)
{
    // Index 0 opens the common elements quiz, 1 the first-twenty quiz and 2 the main menu. Any
    // other index is ignored, which keeps the array access in range.
    static const char* targets[] = {"frmElementQuiz", "frmNumSymQuiz", "MainMenu"};
    if (index >= 0 && index < 3)
        goTo(QString::fromUtf8(targets[index]));
}

// ---- names and symbols of common elements ----

frmElementQuiz::frmElementQuiz() : Form(QStringLiteral("frmElementQuiz"))
{
    setCaption(QStringLiteral("Elements and Symbols Quiz"));
    setBackColor(palette::Black);

    styleLabel(lblIntro,
                   QStringLiteral("This quiz will help you learn the names and symbols of common elements"), 30,
                   palette::Cyan);
    lblIntro.Move(600, 2160, 8895, 2175);
    Image1.Move(9960, 1080, 4200, 4200);

    styleLabel(lblQPrompt, QString(), 30, palette::Cyan);
    lblQPrompt.Move(0, 720, 15270, 735);
    lblQPrompt.setVisible(false);
    styleLabel(lblQuestion, QString(), 72, palette::Cyan);
    lblQuestion.Move(0, 1680, 15270, 1695);
    lblQuestion.setVisible(false);
    styleLabel(Label2, QString(), 30, palette::Cyan);
    Label2.Move(0, 6000, 15270, 735);
    Label2.setVisible(false);

    styleBox(txtGuess, 72, palette::PaleBlue);
    // Left and width are only starting values, as askQuestion sets both again for each question;
    // the top and height stay as given here.
    txtGuess.Move(6135, 3720, 3000, 1815);
    txtGuess.setTabIndex(0);
    txtGuess.KeyPress = [this](int& k) { txtGuess_KeyPress(k); };

    styleButton(cmdFirstQuestion, QString(), palette::Green, 14.25, 2775, 1215);
    styleButton(cmdSubmitAnswer, QString(), palette::Orange, 14.25, 2775, 1215);
    styleButton(cmdNextQuestion, QString(), palette::DarkCyan, 14.25, 2775, 1215);
    int tab = 1;
    // The three buttons share one position and only the first starts visible. They take tab
    // indexes 1 to 3 after the answer box's 0, and Quit gets the 4 left in tab.
    for (CommandButton* b : {&cmdFirstQuestion, &cmdSubmitAnswer, &cmdNextQuestion}) {
        b->Move(10508, 7650);
        b->setTabIndex(tab++);
        b->setVisible(b == &cmdFirstQuestion);
    }
    cmdFirstQuestion.Click = [this] { cmdFirstQuestion_Click(); };
    cmdSubmitAnswer.Click = [this] { cmdSubmitAnswer_Click(); };
    cmdNextQuestion.Click = [this] { cmdNextQuestion_Click(); };

    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, &cmdQuit);
    hideNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack);
    cmdQuit.setTabIndex(tab);
    cmdQuit.Click = [this] { cmdQuit_Click(); };
}

void frmElementQuiz::Form_Load()
{
    LayOutPage(*this);
    Image1.setPicture(Picture::load(QStringLiteral(":/assets/quizzes/element_quiz.svg")));
    cmdFirstQuestion.setCaption(kFirstCaption);
    cmdSubmitAnswer.setCaption(kSubmitCaption);
    cmdNextQuestion.setCaption(kNextCaption);
    // The answer box is sized by measuring the answer in its own font.
    setDrawFont(txtGuess.font());
    Randomize();
}

void frmElementQuiz::Form_Unload()
{
    // A score page standing over this page has nothing left to act on.
    closePopup(scorePage_);
}

void frmElementQuiz::cmdFirstQuestion_Click()
{
    // Clears what the previous set may have left, since this handler also runs when the student
    // carries on from the score page: the last message and the caption that announced the end.
    Label2.setCaption(QString());
    cmdNextQuestion.setCaption(kNextCaption);
    cmdNextQuestion.setVisible(false);
    lblIntro.setVisible(false);
    txtGuess.setVisible(true);
    lblQuestion.setVisible(true);
    // Draws the first question; askQuestion then has something to show and a text to size the box
    // by.
    quiz.startSet(ProgramRandom());
    askQuestion();
    cmdFirstQuestion.setVisible(false);
    // Shown here because this page's askQuestion leaves the submit button alone;
    // cmdNextQuestion_Click does the same for later questions.
    cmdSubmitAnswer.setVisible(true);
}

// Shows the question the logic has just drawn.
void frmElementQuiz::askQuestion()
{
    txtGuess.setText(QString());
    txtGuess.setVisible(true);
    lblQuestion.setForeColor(quiz.QuestionColour);
    lblQuestion.setCaption(QString::fromStdString(quiz.QuestionText));
    lblQPrompt.setCaption(QString::fromStdString(quiz.QuestionPrompt));
    lblQPrompt.setVisible(true);
    Image1.setVisible(false);
    // The width comes from a text the quiz supplies, measured in the draw font that Form_Load took
    // from this box. If the two fonts came to differ, the box would no longer fit its answer.
    const double w = TextWidth(QString::fromStdString(quiz.boxSizingText()));
    txtGuess.setWidth(w);
    // Centres the box in the design area, then adds the page's offset. With a design width of
    // 15270 and w of 3000, the middle term is (15270 - 3000) / 2 = 6135, the left given in the
    // constructor.
    txtGuess.setLeft(pageOffsetTwips(*this).x() + (designWidth() - w) / 2);
    // The answer goes straight into the box; Enter then answers it rather
    // than pressing whatever button happened to have the focus.
    txtGuess.SetFocus();
}

void frmElementQuiz::txtGuess_KeyPress(int& keyAscii)
{
    // The limit is asked for at each key, so it follows the current question. Selected text is
    // left out of the check because a typed key replaces it.
    keyAscii = FilterLetterKey(keyAscii, quiz.keyLimit(), txtGuess.TextOutsideSelection());
    if (keyAscii != vbKeyReturn)
        return;
    // Enter is used up here, so the box does not handle it as well.
    keyAscii = 0;
    // One press does one thing: answer, or else move on.
    if (cmdSubmitAnswer.Visible())
        cmdSubmitAnswer_Click();
    else if (cmdNextQuestion.Visible())
        cmdNextQuestion_Click();
}

void frmElementQuiz::cmdSubmitAnswer_Click()
{
    const formulas::AnswerOutcome out = quiz.submit(txtGuess.Text().toStdString(), ProgramRandom());
    Label2.setCaption(QString::fromStdString(out.message));
    // Needed on each answer, because moving to the next question hides this label.
    Label2.setVisible(true);
    cmdSubmitAnswer.setVisible(false);
    // True on the last question of a set: the button then announces the end, and its next click
    // opens the score page instead of drawing.
    if (quiz.QuestionCount == formulas::QuestionsPerSet)
        cmdNextQuestion.setCaption(QString::fromUtf8(formulas::FinishedCaption));
    // Shown before it takes the focus, so the focus lands on a visible button and leaves the
    // answer box.
    cmdNextQuestion.setVisible(true);
    cmdNextQuestion.SetFocus();
}

void frmElementQuiz::cmdNextQuestion_Click()
{
    if (quiz.setFinished()) {
        // Hands over the score and three actions in order: another set, the other quiz, the main
        // menu. They run from the score page, so whileLoaded guards each against this page having
        // gone. Keeping the page in a QPointer means that the pointer becomes null if the score
        // page is destroyed first.
        scorePage_ = QuizScorePage::open<frmSymQuizScore>(
            QStringLiteral("frmSymQuizScore"),
            {quiz.score, whileLoaded(*this, [this] { cmdFirstQuestion_Click(); }),
             whileLoaded(*this, [this] { goTo(QStringLiteral("frmNumSymQuiz")); }),
             whileLoaded(*this, [this] { goTo(QStringLiteral("MainMenu")); })});
        return;
    }
    // The quiz object draws the new question, then the page's own askQuestion displays it. Both
    // share a name, but neither calls the other.
    quiz.askQuestion(ProgramRandom());
    askQuestion();
    // The old message goes and the submit button comes back, which also turns Enter in the box
    // from moving on to answering.
    Label2.setVisible(false);
    cmdNextQuestion.setVisible(false);
    cmdSubmitAnswer.setVisible(true);
}

// Quit returns to the choice between the quizzes, unlike the score page's Quit, which leads to the
// main menu.
void frmElementQuiz::cmdQuit_Click() { goTo(QStringLiteral("frmElemQuizIntro")); }

// ---- names, symbols and atomic numbers of the first twenty ----

frmNumSymQuiz::frmNumSymQuiz() : Form(QStringLiteral("frmNumSymQuiz"))
{
    setCaption(QStringLiteral("First 20 Elements Quiz"));
    setBackColor(palette::Black);

    styleLabel(
        lblIntro,
        QStringLiteral("This quiz will help you learn the names, symbols and atomic numbers of the first 20 elements."),
        30, palette::Cyan);
    lblIntro.Move(600, 2160, 8895, 2175);
    Image1.Move(9960, 1080, 4200, 4200);

    // What is shown sits on one line: the prompt, padded to one length, and
    // the symbol, name or number after it.
    styleLabel(lblQPrompt, QString(), 20.25, palette::Cyan, Alignment::Left);
    lblQPrompt.Move(2160, 1920, 5175, 495);
    lblQPrompt.setVisible(false);
    styleLabel(lblQuestion, QString(), 36, palette::Cyan, Alignment::Left);
    // Starts where the prompt ends, at 2160 + 5175 = 7335, so the two read as one line. Moving or
    // widening the prompt means moving this too.
    lblQuestion.Move(7335, 1635, 7335, 855);
    lblQuestion.setVisible(false);
    styleLabel(lblAPrompt, QString(), 20.25, palette::Cyan);
    lblAPrompt.Move(0, 3480, 15270, 495);
    lblAPrompt.setVisible(false);
    styleLabel(lblAnswerPraise, QString(), 30, palette::Cyan);
    lblAnswerPraise.Move(2798, 6750, 9735, 1695);

    // The three boxes overlap and have a common centre: 6511 + 2295 / 2, 2911 + 9495 / 2 and 6571
    // + 2175 / 2 all give 7658.5. askQuestion shows one at a time.
    styleBox(txtSymbolGuess, 60, palette::PaleBlue);
    txtSymbolGuess.Move(6511, 4590, 2295, 1935);
    styleBox(txtGuess, 36, palette::PaleBlue);
    txtGuess.Move(2911, 4710, 9495, 1215);
    styleBox(txtNumberGuess, 72, palette::LightOrange);
    txtNumberGuess.Move(6571, 4590, 2175, 1815);
    // One counter runs through the page: boxes 0 to 2, the buttons below 3 to 7, and Quit 8.
    int tab = 0;
    for (TextBox* b : {&txtSymbolGuess, &txtGuess, &txtNumberGuess})
        b->setTabIndex(tab++);
    // The key is filtered first and the result passed on, so answerBoxKeyPress sees what the
    // filter left. A symbol is limited to 2 letters, a name below to 20.
    txtSymbolGuess.KeyPress = [this](int& k) {
        k = FilterLetterKey(k, 2, txtSymbolGuess.TextOutsideSelection());
        answerBoxKeyPress(k);
    };
    txtGuess.KeyPress = [this](int& k) {
        k = FilterLetterKey(k, 20, txtGuess.TextOutsideSelection());
        answerBoxKeyPress(k);
    };
    // The number box takes any key; only Enter means something.
    txtNumberGuess.KeyPress = [this](int& k) { answerBoxKeyPress(k); };

    styleButton(cmdFirstQuestion, QString(), palette::Green, 14.25, 2775, 1215);
    for (CommandButton* b : {&cmdSubmitSymbol, &cmdSubmitAnswer, &cmdSubmitNumber})
        styleButton(*b, QString(), palette::Orange, 14.25, 2775, 1215);
    styleButton(cmdNextQuestion, QString(), palette::Cyan, 14.25, 2775, 1215);
    // Five buttons on one spot; askQuestion and submit keep the right one visible.
    for (CommandButton* b : {&cmdFirstQuestion, &cmdSubmitSymbol, &cmdSubmitAnswer, &cmdSubmitNumber, &cmdNextQuestion}) {
        b->Move(11280, 8880);
        b->setTabIndex(tab++);
        b->setVisible(b == &cmdFirstQuestion);
    }
    cmdFirstQuestion.Click = [this] { cmdFirstQuestion_Click(); };
    cmdSubmitSymbol.Click = [this] { cmdSubmitSymbol_Click(); };
    cmdSubmitAnswer.Click = [this] { cmdSubmitAnswer_Click(); };
    cmdSubmitNumber.Click = [this] { cmdSubmitNumber_Click(); };
    cmdNextQuestion.Click = [this] { cmdNextQuestion_Click(); };

    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, &cmdQuit);
    hideNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack);
    cmdQuit.setTabIndex(tab);
    cmdQuit.Click = [this] { cmdQuit_Click(); };
}

void frmNumSymQuiz::Form_Load()
{
    LayOutPage(*this);
    Image1.setPicture(Picture::load(QStringLiteral(":/assets/quizzes/first20_quiz.svg")));
    lblAnswerPraise.setCaption(QString());
    cmdFirstQuestion.setCaption(kFirstCaption);
    cmdSubmitAnswer.setCaption(kSubmitCaption);
    cmdSubmitNumber.setCaption(kSubmitCaption);
    cmdNextQuestion.setCaption(kNextCaption);
    cmdSubmitSymbol.setCaption(QStringLiteral("Click me to submit answer"));
    setDrawFont(txtGuess.font());
    Randomize();
}

void frmNumSymQuiz::Form_Unload()
{
    // The score page's actions all work on this page, so it is closed along with it.
    closePopup(scorePage_);
}

// Follows AskedKind, so the result changes with each draw and should not be kept from one question
// to the next. A kind that is neither symbol nor name gets the number box.
TextBox& frmNumSymQuiz::answerBox()
{
    switch (quiz.AskedKind) {
    case formulas::FactSymbol: return txtSymbolGuess;
    case formulas::FactName: return txtGuess;
    default: return txtNumberGuess;
    }
}

// Must choose by the same cases as answerBox; otherwise the visible button would not belong to the
// visible box.
CommandButton& frmNumSymQuiz::submitButton()
{
    switch (quiz.AskedKind) {
    case formulas::FactSymbol: return cmdSubmitSymbol;
    case formulas::FactName: return cmdSubmitAnswer;
    default: return cmdSubmitNumber;
    }
}

void frmNumSymQuiz::cmdFirstQuestion_Click()
{
    // Undoes the caption set at the end of a set, as the score page can start another one through
    // this handler.
    cmdNextQuestion.setCaption(kNextCaption);
    cmdNextQuestion.setVisible(false);
    lblIntro.setVisible(false);
    // Sets the asked kind as well as the texts, so it has to come before askQuestion picks a box
    // and button.
    quiz.startSet(ProgramRandom());
    askQuestion();
    cmdFirstQuestion.setVisible(false);
}

// Resets the page completely before showing anything, because the next question may ask for a
// different kind of fact and so use another box and button.
void frmNumSymQuiz::askQuestion()
{
    for (Label* l : {&lblQPrompt, &lblQuestion, &lblAPrompt})
        l->setVisible(false);
    for (TextBox* b : {&txtSymbolGuess, &txtGuess, &txtNumberGuess}) {
        b->setText(QString());
        b->setVisible(false);
    }
    for (CommandButton* b : {&cmdSubmitSymbol, &cmdSubmitAnswer, &cmdSubmitNumber})
        b->setVisible(false);
    Image1.setVisible(false);
    lblAnswerPraise.setCaption(QString());

    // The given fact has its prompt and value on the upper line; the prompt for the asked fact
    // stands above the answer box.
    lblQPrompt.setCaption(QString::fromStdString(quiz.GivenPrompt));
    lblQuestion.setCaption(QString::fromStdString(quiz.QuestionText));
    lblAPrompt.setCaption(QString::fromStdString(quiz.AskedPrompt));
    lblQuestion.setForeColor(quiz.QuestionColour);
    for (Label* l : {&lblQPrompt, &lblQuestion, &lblAPrompt})
        l->setVisible(true);
    TextBox& box = answerBox();
    CommandButton& submit = submitButton();
    box.setVisible(true);
    submit.setVisible(true);
    // The default role moves to the button of this question's kind, so that Enter in the box
    // reaches the button that is on show.
    submit.setDefault(true);
    // Comes last, when the box is already visible and can take the focus.
    box.SetFocus();
}

void frmNumSymQuiz::answerBoxKeyPress(int& keyAscii)
{
    // While its submit button is up Enter goes to that button (the page's
    // default) and never gets here, so a press answers once.
    if (keyAscii != vbKeyReturn)
        return;
    // The key is used up whether or not a button is there to act on it.
    keyAscii = 0;
    if (submitButton().Visible())
        submit();
    else if (cmdNextQuestion.Visible())
        cmdNextQuestion_Click();
}

void frmNumSymQuiz::submit()
{
    // Fetched before the quiz object handles the answer, so the button hidden below is the one
    // that belonged to this question.
    CommandButton& button = submitButton();
    const formulas::AnswerOutcome out = quiz.submit(answerBox().Text().toStdString(), ProgramRandom());
    lblAnswerPraise.setCaption(QString::fromStdString(out.message));
    // With the set's last question answered, the button announces the end; cmdNextQuestion_Click
    // then opens the score page.
    if (quiz.QuestionCount == formulas::QuestionsPerSet)
        cmdNextQuestion.setCaption(QString::fromUtf8(formulas::FinishedCaption));
    button.setVisible(false);
    cmdNextQuestion.setVisible(true);
    cmdNextQuestion.SetFocus();
}

void frmNumSymQuiz::cmdNextQuestion_Click()
{
    if (quiz.setFinished()) {
        // The same hand-over as in frmElementQuiz, except that the second action leads to that
        // quiz. This page stays loaded underneath, so carrying on can reuse it.
        scorePage_ = QuizScorePage::open<frmNumSymQuizScore>(
            QStringLiteral("frmNumSymQuizScore"),
            {quiz.score, whileLoaded(*this, [this] { cmdFirstQuestion_Click(); }),
             whileLoaded(*this, [this] { goTo(QStringLiteral("frmElementQuiz")); }),
             whileLoaded(*this, [this] { goTo(QStringLiteral("MainMenu")); })});
        return;
    }
    // Draw first, display second: askQuestion reads the texts, the colour and the asked kind from
    // the quiz object.
    quiz.askQuestion(ProgramRandom());
    askQuestion();
    // No submit button is shown here, since askQuestion has already put up the one that fits the
    // question.
    cmdNextQuestion.setVisible(false);
}

void frmNumSymQuiz::cmdQuit_Click() { goTo(QStringLiteral("frmElemQuizIntro")); }

// ---- the score pages ----

ElementQuizScorePage::ElementQuizScorePage(const QString& name, double topOverQuiz) : QuizScorePage(name, topOverQuiz)
{
    styleButton(Command2, QStringLiteral("Quit"), palette::Red, 14.25, 975, 495);
    Command2.Move(6960, 5205);
    Command2.setTabIndex(2);
    Command2.Click = [this] { Command2_Click(); };
}

void ElementQuizScorePage::Command2_Click()
{
    // If the claim is refused, the click does nothing: neither the action nor the unloading takes
    // place.
    if (!claimAction())
        return;
    // Run before Unload, because the action is held in this page's hand-over.
    run(handOver().quit);
    Unload();
}

frmSymQuizScore::frmSymQuizScore() : ElementQuizScorePage(QStringLiteral("frmSymQuizScore"), 1560)
{
    // The captions match the actions passed by frmElementQuiz: a new set first, then the
    // first-twenty quiz.
    Command1[0].setCaption(QStringLiteral("continue learning\nelements and symbols"));
    Command1[1].setCaption(QStringLiteral("learn elements, symbols\nand atomic numbers"));
}

frmNumSymQuizScore::frmNumSymQuizScore() : ElementQuizScorePage(QStringLiteral("frmNumSymQuizScore"), 2880)
{
    // Here the second caption stands for the common elements quiz, the reverse of the switch
    // offered by frmSymQuizScore.
    Command1[0].setCaption(QStringLiteral("continue learning elements, symbols and atomic numbers"));
    Command1[1].setCaption(QStringLiteral("learn names and symbols of common elements"));
}
