// Drives the element quizzes as a student would: a whole set of ten with
// right and wrong answers typed and entered with Enter, the score page and
// each of its choices.
#include <set>

#include "formulas/element_quiz_pages.h"
#include "formulas/quiz_pages_support.h"

using namespace forms;

namespace {

// The open helpers stop at the quiz's introduction, so a test must click cmdFirstQuestion itself
// before it calls one of the answer helpers.
class ElementQuizPages : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // With a fixed seed the same elements and kinds come up on every run, so the checks that a
        // set covers each kind do not depend on luck.
        seeded = std::make_unique<SeededDraws>(1);
    }
    std::unique_ptr<SeededDraws> seeded;

    frmElementQuiz& openCommonQuiz()
    {
        auto& intro = open<frmElemQuizIntro>(QStringLiteral("frmElemQuizIntro"));
        // Button 0 of the choice page leads to the common elements, button 1 to the first twenty.
        click(intro.Command1[0]);
        settle();
        EXPECT_EQ(currentName(), QStringLiteral("frmElementQuiz"));
        return *dynamic_cast<frmElementQuiz*>(current());
    }

    frmNumSymQuiz& openFirstTwentyQuiz()
    {
        auto& intro = open<frmElemQuizIntro>(QStringLiteral("frmElemQuizIntro"));
        click(intro.Command1[1]);
        settle();
        EXPECT_EQ(currentName(), QStringLiteral("frmNumSymQuiz"));
        return *dynamic_cast<frmNumSymQuiz*>(current());
    }

    // Answers the ten questions of a set of the common-elements quiz, the
    // first `right` of them rightly, each with Enter in the box and Enter on
    // the next-question button; ends with the score page up.
    void answerCommonSet(frmElementQuiz& page, int right)
    {
        // `asked` finds repeated elements and `kinds` collects the sorts of question met; both
        // start empty for every set.
        std::set<int> asked, kinds;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("question " + std::to_string(i + 1));
            const auto& s = page.state();
            kinds.insert(s.QuestionKind);
            ASSERT_EQ(focused(), &page.txtGuess) << "the answer box has the focus at every question";
            // insert gives false in `second` when the element is already there, so a repeat fails
            // at the question where it happens.
            EXPECT_TRUE(asked.insert(s.ElementIndex).second) << "no element twice in a set";
            EXPECT_EQ(page.lblQuestion.Caption().toStdString(), s.QuestionText);
            EXPECT_EQ(page.lblQuestion.ForeColor(), s.QuestionColour);
            // Copied before any key is sent, so the checks after Enter use the answer to the
            // question as it was asked.
            const std::string expected = s.ExpectedAnswer;
            // Names in any case are right; a made-up letter never is.
            QString typed = QString::fromStdString(expected);
            // Kind 0 asks for a name. Symbols are typed exactly as expected, since only names are
            // claimed to be free of case.
            if (s.QuestionKind == 0)
                typed = typed.toLower();
            // With `right` 0 every answer is wrong, and with 10 none is.
            if (i >= right)
                typed = QStringLiteral("Q");
            type(page.txtGuess, typed);
            key(page.txtGuess, Qt::Key_Return);
            // This page counts questions answered: the count is i while question i + 1 is up and
            // goes to i + 1 with Enter. The first-twenty quiz counts questions asked instead.
            EXPECT_EQ(page.state().QuestionCount, i + 1);
            EXPECT_TRUE(page.Label2.Visible());
            if (i < right)
                EXPECT_TRUE(isPraise(page.Label2.Caption())) << page.Label2.Caption().toStdString();
            else
                EXPECT_EQ(page.Label2.Caption().toStdString(), "The answer is " + expected);
            EXPECT_FALSE(page.cmdSubmitAnswer.Visible());
            ASSERT_TRUE(page.cmdNextQuestion.Visible());
            // The focus has moved from the box to this button, which is what lets a student go
            // through the set with Enter alone.
            EXPECT_EQ(focused(), &page.cmdNextQuestion);
            EXPECT_EQ(page.cmdNextQuestion.Caption(), i == 9 ? QStringLiteral("finished tests now")
                                                             : QStringLiteral("Click me for the next question\nor press Enter"));
            // After the tenth question this press opens the score page in place of another
            // question.
            keyToFocus(Qt::Key_Return);
            settle();
        }
        // The score still stands while the score page is up; it goes back to 0 only when a new set
        // starts.
        EXPECT_EQ(page.score(), right);
        EXPECT_EQ(kinds.size(), 2u) << "names and symbols both asked";
    }

    // Plays a set of the first-twenty quiz, with the first `right` answers right. It needs the
    // first question to be up already and ends with the score page showing.
    void answerFirstTwentySet(frmNumSymQuiz& page, int right)
    {
        std::set<int> asked, kinds;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("question " + std::to_string(i + 1));
            const auto& s = page.state();
            kinds.insert(s.AskedKind);
            // The count goes up when a question is asked, so it is already 1 before the first
            // answer.
            EXPECT_EQ(s.QuestionCount, i + 1);
            // An element has a name, a symbol and a number; one is shown and another asked for, as
            // asking for the one shown would give the answer away.
            EXPECT_NE(s.GivenKind, s.AskedKind);
            EXPECT_TRUE(asked.insert(s.ElementNumber).second) << "no element twice in a set";
            EXPECT_EQ(page.lblQPrompt.Caption().size(), 26);
            // Each kind of fact has its own box, so the box has to be fetched again for every
            // question.
            TextBox& box = page.answerBox();
            ASSERT_EQ(focused(), &box);
            EXPECT_TRUE(page.submitButton().Visible());
            EXPECT_TRUE(page.submitButton().Default());
            const std::string expected = s.ExpectedAnswer;
            QString typed = QString::fromStdString(expected);
            if (s.AskedKind == formulas::FactName)
                typed = typed.toLower();
            // A wrong number is the right one with a 0 in front, such as "07" for 7. It must be
            // refused, so the answer is compared as text and not by value.
            if (i >= right)
                typed = s.AskedKind == formulas::FactNumber ? QStringLiteral("0") + typed : QStringLiteral("Q");
            type(box, typed);
            key(box, Qt::Key_Return);
            // The count was i + 1 before Enter as well; i + 2 here would mean that the same key
            // had also asked the next question.
            EXPECT_EQ(page.state().QuestionCount, i + 1) << "Enter answers and does not move on";
            if (i < right)
                EXPECT_TRUE(isPraise(page.lblAnswerPraise.Caption()));
            else
                EXPECT_EQ(page.lblAnswerPraise.Caption().toStdString(), "The answer is \n" + expected);
            EXPECT_FALSE(page.submitButton().Visible());
            EXPECT_EQ(focused(), &page.cmdNextQuestion);
            EXPECT_EQ(page.cmdNextQuestion.Caption() == QStringLiteral("finished tests now"), i == 9);
            keyToFocus(Qt::Key_Return);
            settle();
        }
        EXPECT_EQ(page.score(), right);
        // Each of the three facts has to be asked for at least once among the ten questions.
        EXPECT_EQ(kinds.size(), 3u) << "symbols, names and numbers all asked";
    }
};

} // namespace

TEST_F(ElementQuizPages, ChoicePageOpensEitherQuizOrTheMenu)
{
    // In the order of the buttons: targets[i] is the page that Command1[i] opens.
    const char* targets[] = {"frmElementQuiz", "frmNumSymQuiz", "MainMenu"};
    for (int i = 0; i < 3; ++i) {
        auto& intro = open<frmElemQuizIntro>(QStringLiteral("frmElemQuizIntro"));
        click(intro.Command1[i]);
        settle();
        EXPECT_EQ(currentName(), QString::fromUtf8(targets[i]));
        // The choice page must be unloaded and not merely covered by the page it opened.
        EXPECT_EQ(Pages::find(QStringLiteral("frmElemQuizIntro")), nullptr);
    }
}

TEST_F(ElementQuizPages, CommonElementsSetOfTenEndsOnItsScorePage)
{
    frmElementQuiz& page = openCommonQuiz();
    EXPECT_TRUE(page.lblIntro.Visible());
    EXPECT_TRUE(page.Image1.Visible());
    // Until the first question is asked there is nothing to answer, so the box stays hidden behind
    // the introduction.
    EXPECT_FALSE(page.txtGuess.Visible());
    EXPECT_FALSE(page.cmdContinue.Visible());
    click(page.cmdFirstQuestion);
    EXPECT_FALSE(page.lblIntro.Visible());
    EXPECT_FALSE(page.Image1.Visible());
    EXPECT_FALSE(page.cmdFirstQuestion.Visible());
    EXPECT_TRUE(page.cmdSubmitAnswer.Visible());
    answerCommonSet(page, 7);
    // A plain Form is enough here: the page is told by its name and its label is looked up by
    // name.
    Form* score = activePopup();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Name(), QStringLiteral("frmSymQuizScore"));
    EXPECT_EQ(score->label(QStringLiteral("Label2")).Caption(), QStringLiteral("Your score is\n 7\nout of 10."));
}

TEST_F(ElementQuizPages, CommonQuizBoxIsSizedToTheAnswerAndFiltersKeys)
{
    frmElementQuiz& page = openCommonQuiz();
    click(page.cmdFirstQuestion);
    const auto& s = page.state();
    // The box is as wide as the answer with four blanks after it, so its width changes from
    // question to question.
    const double want = page.TextWidth(QString::fromStdString(s.ExpectedAnswer + "    "));
    EXPECT_DOUBLE_EQ(page.txtGuess.Width(), want);
    // Centred on the page as laid out.
    const double middle = page.txtGuess.Left() + page.txtGuess.Width() / 2;
    // The middle of the box has to match the middle of the question label to within one unit,
    // which leaves room for rounding.
    EXPECT_NEAR(middle, page.lblQuestion.Left() + page.lblQuestion.Width() / 2, 1);
    type(page.txtGuess, QStringLiteral("1a2bcdefghijklmnop"));
    // The limit is two characters more than the answer: for "Na" it is 4 and the box would hold
    // "abcd". The sixteen letters typed above fill the box for answers of up to fourteen
    // characters.
    const int limit = shell::characterCount(s.ExpectedAnswer) + 2;
    EXPECT_EQ(page.txtGuess.Text().size(), limit) << "letters up to the limit, no digits";
    EXPECT_FALSE(page.txtGuess.Text().contains('1'));
}

TEST_F(ElementQuizPages, FirstTwentySetOfTenEndsOnItsScorePage)
{
    frmNumSymQuiz& page = openFirstTwentyQuiz();
    click(page.cmdFirstQuestion);
    answerFirstTwentySet(page, 8);
    Form* score = activePopup();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Name(), QStringLiteral("frmNumSymQuizScore"));
    const QString text = score->label(QStringLiteral("Label2")).Caption();
    const QStringList lines = text.split('\n');
    // Praise makes one line and the score text three, so 8 out of 10 gives four.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(isPraise(lines[0]));
    EXPECT_EQ(lines.mid(1).join('\n'), QStringLiteral("Your score is\n 8\nout of 10."));
}

TEST_F(ElementQuizPages, FirstTwentyBoxesTakeTheirOwnKeys)
{
    frmNumSymQuiz& page = openFirstTwentyQuiz();
    click(page.cmdFirstQuestion);
    // The keys go straight to each box, whichever fact the question asks for. The 1 is dropped and
    // the c is one letter too many.
    type(page.txtSymbolGuess, QStringLiteral("a1bc"));
    EXPECT_EQ(page.txtSymbolGuess.Text(), QStringLiteral("ab"));
    // The two names with the blank between them take 18 characters, so another blank and the "a"
    // of "and" bring the text to the limit of 20.
    type(page.txtGuess, QStringLiteral("phosphorus sulphur and more"));
    EXPECT_EQ(page.txtGuess.Text(), QStringLiteral("phosphorus sulphur a"));
    // The number box keeps letters and blanks, unlike the other two; such an answer is left for
    // the check to judge.
    type(page.txtNumberGuess, QStringLiteral("2x "));
    EXPECT_EQ(page.txtNumberGuess.Text(), QStringLiteral("2x "));
}

TEST_F(ElementQuizPages, ScoreTextsAsShown)
{
    frmElementQuiz& page = openCommonQuiz();
    click(page.cmdFirstQuestion);
    // A null text marks the perfect set, which shows no score label. `praise` tells whether a
    // varying line stands before the given text; it starts at 8, not at 7.
    struct { int right; const char* text; bool praise; } sets[] = {
        {0, "Your score is\n 0\nout of 10.", false},
        {7, "Your score is\n 7\nout of 10.", false},
        {8, "Your score is\n 8\nout of 10.", true},
        {10, nullptr, false},
    };
    // The sets follow each other on one page, so each also shows that the one before left nothing
    // behind.
    for (auto& set : sets) {
        SCOPED_TRACE("score " + std::to_string(set.right));
        answerCommonSet(page, set.right);
        auto* score = dynamic_cast<QuizScorePage*>(activePopup());
        ASSERT_NE(score, nullptr);
        if (set.text) {
            EXPECT_TRUE(score->Label2.Visible());
            QString text = score->Label2.Caption();
            if (set.praise) {
                EXPECT_TRUE(isPraise(text.section('\n', 0, 0)));
                // Takes off the line of praise, leaving the three lines that can be compared
                // exactly.
                text = text.section('\n', 1);
            }
            EXPECT_EQ(text, QString::fromUtf8(set.text));
            EXPECT_FALSE(score->paintsRainbow());
            EXPECT_FALSE(score->Timer1.isRunning());
        } else {
            // A perfect set: only the two captions, in rainbow letters.
            EXPECT_FALSE(score->Label2.Visible());
            EXPECT_TRUE(score->paintsRainbow());
            EXPECT_TRUE(score->Timer1.isRunning());
            EXPECT_EQ(score->Timer1.Interval(), 80);
            // The painted page is kept from before the tick so that the two pictures can be
            // compared.
            const QImage before = score->composed();
            // Fires the tick directly, so the test does not have to wait for the interval.
            score->Timer1.fireTimer();
            EXPECT_NE(score->composed(), before) << "each tick paints new colours";
        }
        // Continues on the same quiz page, which puts up the first question that the next round of
        // this loop needs.
        click(score->Command1[0]);
        settle();
        EXPECT_EQ(activePopup(), nullptr);
        EXPECT_EQ(page.score(), 0);
        // A question is already showing, but none of the new set has been answered.
        EXPECT_EQ(page.state().QuestionCount, 0);
    }
}

// Every choice of the score page, and clicking away from it: each acts once
// and the score page is gone afterwards.
TEST_F(ElementQuizPages, ScorePageChoices)
{
    enum Choice { Continue, Switch, Quit, ClickAway };
    for (Choice choice : {Continue, Switch, Quit, ClickAway}) {
        SCOPED_TRACE("choice " + std::to_string(choice));
        frmElementQuiz& page = openCommonQuiz();
        // Two of the four choices destroy the quiz page, so this pointer has to be looked at
        // before `page` is used again.
        QPointer<Form> quiz = &page;
        click(page.cmdFirstQuestion);
        answerCommonSet(page, 3);
        auto* score = dynamic_cast<frmSymQuizScore*>(activePopup());
        ASSERT_NE(score, nullptr);
        QPointer<Form> scorePage = score;
        EXPECT_EQ(score->Command1[0].Caption(), QStringLiteral("continue learning\nelements and symbols"));
        EXPECT_EQ(score->Command1[1].Caption(), QStringLiteral("learn elements, symbols\nand atomic numbers"));
        EXPECT_EQ(score->Command2.Caption(), QStringLiteral("Quit"));
        // Counts only from here, after the ten questions, so the number below belongs to the
        // choice alone.
        SeededDraws counting(23);
        switch (choice) {
        case Continue: click(score->Command1[0]); break;
        case Switch: click(score->Command1[1]); break;
        case Quit: click(score->Command2); break;
        case ClickAway: click(page, page.lblQPrompt); break;
        }
        settle();
        // Checked for every choice, and apart from activePopup: the score page must be destroyed,
        // not just hidden.
        EXPECT_TRUE(scorePage.isNull());
        EXPECT_EQ(activePopup(), nullptr);
        switch (choice) {
        // Clicking away must do the same as the continue button.
        case Continue:
        case ClickAway:
            ASSERT_FALSE(quiz.isNull());
            EXPECT_EQ(currentName(), QStringLiteral("frmElementQuiz"));
            EXPECT_EQ(page.score(), 0);
            EXPECT_EQ(page.state().QuestionCount, 0);
            // One new set: one element, one kind and one colour drawn.
            EXPECT_EQ(*counting.count, 3);
            EXPECT_EQ(focused(), &page.txtGuess);
            // The buttons are back in the state for answering: submit shows and next does not,
            // though the old set ended the other way round.
            EXPECT_TRUE(page.cmdSubmitAnswer.Visible());
            EXPECT_FALSE(page.cmdNextQuestion.Visible());
            break;
        // `page` no longer refers to a live page in this case or the next, so only the pointer and
        // the current page's name are used.
        case Switch:
            EXPECT_TRUE(quiz.isNull());
            EXPECT_EQ(currentName(), QStringLiteral("frmNumSymQuiz"));
            break;
        case Quit:
            EXPECT_TRUE(quiz.isNull());
            EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
            break;
        }
        // Clears away whichever page the choice led to, so the next round starts from the choice
        // page again.
        Pages::unloadAll();
        settle();
    }
}

TEST_F(ElementQuizPages, FirstTwentyScorePageChoices)
{
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE("choice " + std::to_string(choice));
        frmNumSymQuiz& page = openFirstTwentyQuiz();
        QPointer<Form> quiz = &page;
        click(page.cmdFirstQuestion);
        // A perfect set is used here, so the choices are tried on the page with the rainbow
        // letters.
        answerFirstTwentySet(page, 10);
        auto* score = dynamic_cast<frmNumSymQuizScore*>(activePopup());
        ASSERT_NE(score, nullptr);
        EXPECT_TRUE(score->paintsRainbow());
        EXPECT_EQ(score->Command1[0].Caption(), QStringLiteral("continue learning elements, symbols and atomic numbers"));
        EXPECT_EQ(score->Command1[1].Caption(), QStringLiteral("learn names and symbols of common elements"));
        // Choices 0 and 1 are the two buttons of the array; 2 is Quit, a button of its own.
        click(choice == 2 ? score->Command2 : score->Command1[choice]);
        settle();
        EXPECT_EQ(activePopup(), nullptr);
        const char* where[] = {"frmNumSymQuiz", "frmElementQuiz", "MainMenu"};
        EXPECT_EQ(currentName(), QString::fromUtf8(where[choice]));
        // Only continuing keeps the quiz page; the other two choices unload it.
        EXPECT_EQ(quiz.isNull(), choice != 0);
        if (choice == 0) {
            // A new set starts at 1 here because this quiz counts the question on show.
            EXPECT_EQ(page.state().QuestionCount, 1);
            EXPECT_EQ(page.score(), 0);
            EXPECT_EQ(focused(), &page.answerBox());
        }
        Pages::unloadAll();
        settle();
    }
}

// The click that takes activation from the score page lands on the quiz
// page's "finished tests now": the new set starts, and that click does not
// also skip its first question.
TEST_F(ElementQuizPages, ClickAwayOnTheFinishedButtonStartsOneSet)
{
    frmElementQuiz& page = openCommonQuiz();
    click(page.cmdFirstQuestion);
    answerCommonSet(page, 5);
    ASSERT_NE(activePopup(), nullptr);
    // The button still reads "finished tests now" from the tenth question, and pressing it would
    // normally move the quiz on.
    click(page.cmdNextQuestion);
    settle();
    EXPECT_EQ(activePopup(), nullptr);
    EXPECT_EQ(page.state().QuestionCount, 0);
    EXPECT_TRUE(page.cmdSubmitAnswer.Visible());
    EXPECT_FALSE(page.cmdNextQuestion.Visible());
    // This is the check that finds a skipped question. Moving on does not change QuestionCount,
    // which would stay 0, but a second element would be marked as asked and the count of flags
    // would be 2.
    EXPECT_EQ(std::count(page.state().AskedFlags.begin(), page.state().AskedFlags.end(), true), 1);
}

// A score page never acts on a quiz page that has gone: it leaves with it,
// and one opened on its own only closes.
TEST_F(ElementQuizPages, ScorePageOutlivesNoQuiz)
{
    frmElementQuiz& page = openCommonQuiz();
    click(page.cmdFirstQuestion);
    answerCommonSet(page, 2);
    // Held weakly, because the score page is expected to vanish together with the quiz page.
    QPointer<Form> score = activePopup();
    ASSERT_FALSE(score.isNull());
    page.Unload();
    settle();
    EXPECT_TRUE(score.isNull());

    for (const char* name : {"frmSymQuizScore", "frmNumSymQuizScore"}) {
        auto& alone = open<QuizScorePage>(QString::fromUtf8(name));
        QPointer<Form> p = &alone;
        // With no quiz behind it the page shows a score of 0.
        EXPECT_EQ(alone.Label2.Caption(), QStringLiteral("Your score is\n 0\nout of 10."));
        // The continue button has no quiz to go back to. It must close the page and must not load
        // a quiz, which the two lookups below check.
        click(alone.Command1[0]);
        settle();
        EXPECT_TRUE(p.isNull());
        EXPECT_EQ(Pages::find(QStringLiteral("frmElementQuiz")), nullptr);
        EXPECT_EQ(Pages::find(QStringLiteral("frmNumSymQuiz")), nullptr);
    }
}

// One Enter in an answer box answers the question and nothing more; with the
// answer given, Enter in the box moves on, once.
TEST_F(ElementQuizPages, EnterAnswersOnce)
{
    frmElementQuiz& common = openCommonQuiz();
    click(common.cmdFirstQuestion);
    // Copied so that it can be compared after Enter; the same text shows that the question has not
    // changed.
    const std::string question = common.state().QuestionText;
    type(common.txtGuess, QStringLiteral("Q"));
    key(common.txtGuess, Qt::Key_Return);
    EXPECT_EQ(common.state().QuestionCount, 1);
    EXPECT_EQ(common.state().QuestionText, question);
    EXPECT_TRUE(common.cmdNextQuestion.Visible());
    // The typed answer stays in the box after it is judged and is cleared only when the next
    // question comes.
    EXPECT_EQ(common.txtGuess.Text(), QStringLiteral("Q"));
    // The same key in the same box now has the other meaning, because the question has been
    // answered.
    key(common.txtGuess, Qt::Key_Return);
    EXPECT_EQ(common.state().QuestionCount, 1);
    // -1 would mean that no element is chosen; the page must have a real question up.
    EXPECT_NE(common.state().ElementIndex, -1);
    EXPECT_TRUE(common.cmdSubmitAnswer.Visible());
    EXPECT_EQ(common.txtGuess.Text(), QString());
    // Two elements marked, the first question's and this one's, show that the second Enter moved
    // on by one question and not two.
    EXPECT_EQ(std::count(common.state().AskedFlags.begin(), common.state().AskedFlags.end(), true), 2);

    frmNumSymQuiz& first = openFirstTwentyQuiz();
    click(first.cmdFirstQuestion);
    for (int i = 0; i < 3; ++i) {
        TextBox& box = first.answerBox();
        // Copied before Enter, to show afterwards that the same element is still being asked.
        const int number = first.state().ElementNumber;
        type(box, QStringLiteral("Q"));
        key(box, Qt::Key_Return);
        EXPECT_EQ(first.state().QuestionCount, i + 1);
        EXPECT_EQ(first.state().ElementNumber, number);
        EXPECT_TRUE(first.cmdNextQuestion.Visible());
        // Back in the box, Enter now asks the next question.
        click(box);
        key(box, Qt::Key_Return);
        // This quiz counts on asking: in the first round the count is 1 after the answer and 2
        // once the next question is up.
        EXPECT_EQ(first.state().QuestionCount, i + 2);
        EXPECT_FALSE(first.cmdNextQuestion.Visible());
    }
}

TEST_F(ElementQuizPages, QuitReturnsToTheChoicePage)
{
    frmElementQuiz& common = openCommonQuiz();
    // Quit is tried here before the first question and, for the other quiz below, in the middle of
    // one. Both lead to the choice page, while Quit on a score page leads to the main menu.
    click(common.cmdQuit);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmElemQuizIntro"));
    frmNumSymQuiz& first = openFirstTwentyQuiz();
    click(first.cmdFirstQuestion);
    click(first.cmdQuit);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmElemQuizIntro"));
}
