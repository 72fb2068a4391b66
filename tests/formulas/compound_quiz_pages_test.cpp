// Drives the compound-naming quiz: a whole set of ten with names and symbols
// typed right and wrong, Enter in the boxes, the score page and its choices.

#include <set>

#include "formulas/compound_quiz_pages.h"
#include "formulas/quiz_pages_support.h"

using namespace forms;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The helpers hand over to each other: openQuiz leaves the first question up, answer leaves the
// focus on the next-question button, and answerSet presses Enter there until the tenth press
// brings up the score page.
class CompoundQuizPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The seed is fixed so that a set asks the same questions on every run, which the check on
        // the kinds of question in answerSet relies on.
        seeded = std::make_unique<SeededDraws>(1);
    }
    std::unique_ptr<SeededDraws> seeded;

    frmCompQuiz& openQuiz()
    {
        auto& page = open<frmCompQuiz>(QStringLiteral("frmCompQuiz"));
        EXPECT_TRUE(page.lblIntro.Visible());
        EXPECT_EQ(page.lblIntro.Caption(), QStringLiteral("This quiz will help you practise naming compounds."));
        click(page.cmdFirstQuestion);
        return page;
    }

    // Answers one question, rightly or not, with Enter only.
    void answer(frmCompQuiz& page, bool right)
    {
        const auto& s = page.state();
        if (s.QuestionDirection == 0) {
            ASSERT_EQ(focused(), &page.txtGuess);
            EXPECT_TRUE(page.cmdSubmitAnswer.Default());
            EXPECT_FALSE(page.lblQuestion.Visible());
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(page.lblElementQ[i].Caption().toStdString(), s.ElementLines[static_cast<std::size_t>(i)]);
            // The right name is typed in lower case, so the check must disregard case. "Q" is no
            // compound's name.
            type(page.txtGuess, right ? q(s.ExpectedAnswer).toLower() : QStringLiteral("Q"));
            key(page.txtGuess, Qt::Key_Return);
            EXPECT_FALSE(page.cmdSubmitAnswer.Visible());
            if (!right)
                EXPECT_EQ(page.lblAnswerPraise.Caption().toStdString(), "The answer is \n" + s.ExpectedAnswer);
        } else {
            EXPECT_EQ(page.lblQuestion.Caption().toStdString(), s.QuestionName);
            EXPECT_EQ(page.lblQuestion.ForeColor(), s.QuestionColour);
            // Symbols in the boxes back to front; Enter walks along the
            // boxes and submits from the last one.
            for (int i = 0; i < 3; ++i) {
                // The focus check proves that the Enter pressed in the box before moved on by
                // exactly one box.
                ASSERT_EQ(focused(), &page.txtSymbolGuess[i]);
                // Box 0 gets symbol 2, box 1 symbol 1 and box 2 symbol 0, so a right answer must
                // count in whatever order the symbols stand.
                const std::string sym = s.ExpectedSymbols[static_cast<std::size_t>(2 - i)];
                type(page.txtSymbolGuess[i], right ? q(sym) : QStringLiteral("Q"));
                if (i < 2) {
                    key(page.txtSymbolGuess[i], Qt::Key_Return);
                    EXPECT_TRUE(page.cmdSubmit3Answers.Visible()) << "Enter before the last box only moves on";
                }
            }
            key(page.txtSymbolGuess[2], Qt::Key_Return);
            EXPECT_FALSE(page.cmdSubmit3Answers.Visible());
            if (!right) {
                // The answer line gives two symbols, six blanks apart. A compound of kind 1 has
                // oxygen as its third element, added after seven blanks.
                std::string want = "The answers are \n" + s.ExpectedSymbols[0] + "      " + s.ExpectedSymbols[1];
                if (s.CompoundKind == 1)
                    want += "       O";
                EXPECT_EQ(page.lblAnswerPraise.Caption().toStdString(), want);
            }
        }
        if (right)
            EXPECT_TRUE(isPraise(page.lblAnswerPraise.Caption())) << page.lblAnswerPraise.Caption().toStdString();
        ASSERT_TRUE(page.cmdNextQuestion.Visible());
        EXPECT_EQ(focused(), &page.cmdNextQuestion);
    }

    void answerSet(frmCompQuiz& page, int right)
    {
        // -1 is no row of the metals, so the first question passes the comparison with the metal
        // before it.
        int previousMetal = -1;
        std::set<int> ways;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("question " + std::to_string(i + 1));
            const auto& s = page.state();
            EXPECT_EQ(s.QuestionCount, i + 1);
            EXPECT_NE(s.MetalRow, previousMetal);
            previousMetal = s.MetalRow;
            // Packs the two choices into one number from 0 to 3: direction 1 with kind 0 gives 2,
            // direction 1 with kind 1 gives 3.
            ways.insert(s.QuestionDirection * 2 + s.CompoundKind);
            // The first `right` questions are answered rightly and the others wrongly, so the
            // score at the end must equal `right`.
            answer(page, i < right);
            EXPECT_EQ(page.state().QuestionCount, i + 1) << "Enter answers and does not move on";
            // Comparing the two truth values checks both sides at once: the tenth question must
            // have this caption and the nine before it must not.
            EXPECT_EQ(page.cmdNextQuestion.Caption() == QStringLiteral("finished tests now"), i == 9);
            // The key goes to whatever has the focus, which answer has just checked is the
            // next-question button. After the tenth question this press opens the score page.
            keyToFocus(Qt::Key_Return);
            settle();
        }
        EXPECT_EQ(page.score(), right);
        // Three of the four combinations are enough, since ten random questions may leave one out.
        EXPECT_GE(ways.size(), 3u) << "the set asks names and symbols of both kinds of compound";
    }
};

} // namespace

TEST_F(CompoundQuizPage, SetOfTenEndsOnTheScorePageAndEachChoiceActsOnce)
{
    enum Choice { Continue, Menu, ClickAway };
    for (Choice choice : {Continue, Menu, ClickAway}) {
        SCOPED_TRACE("choice " + std::to_string(choice));
        SeededDraws seed(100 + choice);
        frmCompQuiz& page = openQuiz();
        // Becomes null when the page is destroyed, which is the only way to tell whether the
        // reference `page` may still be used after the choice.
        QPointer<Form> quiz = &page;
        answerSet(page, 6);
        auto* score = dynamic_cast<frmCompQuizScore*>(activePopup());
        ASSERT_NE(score, nullptr);
        QPointer<Form> scorePage = score;
        EXPECT_EQ(score->Label2.Caption(), QStringLiteral("Your score is\n 6\nout of 10."));
        EXPECT_TRUE(score->Label2.Visible());
        EXPECT_EQ(score->Command1[0].Caption(), QStringLiteral("continue naming compounds"));
        EXPECT_EQ(score->Command1[1].Caption(), QStringLiteral("return to main menu"));

        // A new source is set up just before the choice, so its count holds the draws of the
        // choice alone and none from the ten questions before.
        SeededDraws draws(5);
        switch (choice) {
        case Continue: click(score->Command1[0]); break;
        case Menu: click(score->Command1[1]); break;
        // Clicking a plain label on the quiz page takes the activation from the score page without
        // pressing any button.
        case ClickAway: click(page, page.lblQPrompt); break;
        }
        settle();
        EXPECT_TRUE(scorePage.isNull());
        EXPECT_EQ(activePopup(), nullptr);
        // After the menu choice the quiz page is gone, so this branch must not touch `page`.
        if (choice == Menu) {
            EXPECT_TRUE(quiz.isNull());
            EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
        } else {
            ASSERT_FALSE(quiz.isNull());
            EXPECT_EQ(page.score(), 0);
            EXPECT_EQ(page.state().QuestionCount, 1);
            // One question drawn: it takes six draws or a few more; two
            // would take at least twelve.
            EXPECT_GE(*draws.count, 6);
            EXPECT_LT(*draws.count, 12);
            EXPECT_NE(page.state().MetalRow, page.state().PreviousMetal);
        }
        SetRandomSource(nullptr);
        // Each round opens its own quiz, so this one's pages have to go first; `page` is not valid
        // after this.
        Pages::unloadAll();
        settle();
    }
}

TEST_F(CompoundQuizPage, PerfectAndEightScores)
{
    frmCompQuiz& page = openQuiz();
    answerSet(page, 10);
    auto* score = dynamic_cast<QuizScorePage*>(activePopup());
    ASSERT_NE(score, nullptr);
    // A perfect score has no score text: the label is hidden, and the rainbow painting with its
    // running timer takes its place.
    EXPECT_FALSE(score->Label2.Visible());
    EXPECT_TRUE(score->paintsRainbow());
    EXPECT_TRUE(score->Timer1.isRunning());
    click(score->Command1[0]);
    settle();
    answerSet(page, 8);
    // The first score page went with the click on its button, so the pointer has to be fetched
    // again.
    score = dynamic_cast<QuizScorePage*>(activePopup());
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->Label2.Visible());
    // From 8 a line of praise comes first. It varies, so it is checked apart from the fixed lines
    // after it.
    EXPECT_TRUE(isPraise(score->Label2.Caption().section('\n', 0, 0)));
    EXPECT_EQ(score->Label2.Caption().section('\n', 1), QStringLiteral("Your score is\n 8\nout of 10."));
    EXPECT_FALSE(score->Timer1.isRunning());
}

TEST_F(CompoundQuizPage, SulphateAndSulphideAreAcceptedForSulfurCompounds)
{
    // `metal` and `partner` are row numbers: metal 3 is sodium and 7 zinc, and partner 3 is
    // sulfur's row in both kinds.
    struct Case { int kind, metal, partner; const char* typed; bool right; };
    const Case cases[] = {
        {1, 3, 3, "Sodium Sulphate", true}, {0, 7, 3, "zinc sulphide", true},
        {1, 3, 3, "SODIUM SULFATE", true},
        // Only sulfur's compounds take the PH spelling.
        {1, 3, 1, "sodium phosphate", true}, {1, 3, 1, "sodium phosfate", false},
        {1, 3, 0, "sodium nitrate ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The number of partners differs between the kinds, and the partner's draw below has to be
        // scaled by the right one.
        const int partners = c.kind == 0 ? 6 : 5;
        // kind, direction (names typed), symbols shown, colour, metal,
        // partner, then the lines of the elements.
        SetRandomSource(scripted({(c.kind + 0.5) / 2, 0.25, 0.75, 0.1, (c.metal + 0.5) / 11,
                                  (c.partner + 0.5) / partners, 0.1, 0.1}));
        frmCompQuiz& page = openQuiz();
        // Shows that the script still lines up with the order of the draws; otherwise the typed
        // name would be judged against another compound.
        ASSERT_EQ(page.state().MetalRow, c.metal);
        ASSERT_EQ(page.state().CompoundKind, c.kind);
        type(page.txtGuess, QString::fromUtf8(c.typed));
        key(page.txtGuess, Qt::Key_Return);
        EXPECT_EQ(page.score(), c.right ? 1 : 0);
        Pages::unloadAll();
        settle();
    }
}

TEST_F(CompoundQuizPage, BoxesTakeTheirOwnKeys)
{
    // Direction 1 first, then direction 0.
    SetRandomSource(scripted({0.25, 0.75, 0.25, 0.1, 0.05, 0.05, 0.25, 0.25, 0.25, 0.1, 0.5, 0.5, 0.1}));
    frmCompQuiz& page = openQuiz();
    ASSERT_EQ(page.state().QuestionDirection, 1);
    // The blank and the 1 are dropped, and the l comes too late because "Cu" already fills the
    // box.
    type(page.txtSymbolGuess[0], QStringLiteral("C u1l"));
    EXPECT_EQ(page.txtSymbolGuess[0].Text(), QStringLiteral("Cu")) << "two letters, no blanks, no digits";
    // Two boxes are still empty; submitting is allowed all the same and brings up the
    // next-question button.
    click(page.cmdSubmit3Answers);
    click(page.cmdNextQuestion);
    ASSERT_EQ(page.state().QuestionDirection, 0);
    // Without the 2 the text would run to "calcium chloride and so on"; the box stops at 20
    // characters, just after "and".
    type(page.txtGuess, QStringLiteral("calcium 2chloride and so on"));
    EXPECT_EQ(page.txtGuess.Text(), QStringLiteral("calcium chloride and"));
}

TEST_F(CompoundQuizPage, QuitReturnsToTheMenu)
{
    // Quitting works with the first question still unanswered.
    frmCompQuiz& page = openQuiz();
    click(page.cmdQuit);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}
