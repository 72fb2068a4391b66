// The writing-formulae quiz driven as a student does: from the main menu,
// through the clue ladder, whole sets of five, the score page's choices and
// the rise to the next level.
#include "formulas/model/formula_model.h"
#include "formulas/model/formula_quiz_logic.h"
#include "formulas/formula_quiz_page.h"
#include "formulas/formula_quiz_score.h"
#include "shell/help_box.h"
#include "shell/main_menu.h"
#include "support/page_test.h"

using namespace forms;
using formulas::formulaQuizModule;

namespace {

RandomFn steadyRandom(std::uint64_t seed)
{
    auto s = std::make_shared<std::uint64_t>(seed);
    return [s] {
        *s = *s * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(*s >> 11) * 0x1.0p-53;
    };
}

// The draw that makes Int(n * Rnd) + 1 come out as k.
double pick(int k, int n) { return (k - 0.5) / n; }

class FormulaQuizPage : public PageTest {
protected:
    frmformulaQuiz& openQuiz()
    {
        frmformulaQuiz& page = open<frmformulaQuiz>(QStringLiteral("frmformulaQuiz"));
        settle();
        return page;
    }

    static QString answer() { return QString::fromStdString(formulaQuizModule().FormulaAnswer); }

    // Types into the formula box, wherever the focus is meant to be, and
    // presses Enter.
    void submit(frmformulaQuiz& page, const QString& typed)
    {
        EXPECT_TRUE(page.txtFormulaGuess.hasFocus());
        while (!page.txtFormulaGuess.Text().isEmpty())
            keyToFocus(Qt::Key_Backspace);
        for (QChar c : typed)
            QTest::keyClick(Host::instance().focused()->widget(), c.toLatin1());
        keyToFocus(Qt::Key_Return);
        settle();
    }

    // How much of the always-inside middle of a placeholder carries a colour.
    static double share(Form& page, const Shape& place, Colour colour)
    {
        const QImage img = page.composed();
        const QRect r = place.pixelRect();
        const QRect middle(r.left() + r.width() / 4, r.top() + r.height() / 4, r.width() / 2, r.height() / 2);
        int hits = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                hits += (img.pixel(x, y) & 0xFFFFFF) == (toQColor(colour).rgb() & 0xFFFFFF);
        return double(hits) / (middle.width() * middle.height());
    }

    static Colour cationColour() { return formulaQuizModule().cation().Colour; }
    static Colour anionColour() { return formulaQuizModule().anion().Colour; }

    static frmFormulaQuizScore* scorePage()
    {
        return dynamic_cast<frmFormulaQuizScore*>(Pages::find(QStringLiteral("frmFormulaQuizScore")));
    }

    // Answers the rest of the set right, `wrong` tries before the first.
    void finishSet(frmformulaQuiz& page, int wrong)
    {
        formulas::FormulaQuiz& quiz = formulaQuizModule();
        while (quiz.countFormulaTests < formulas::FormulaeInSet) {
            for (; wrong > 0; --wrong)
                submit(page, answer().toLower() + "x");
            submit(page, answer());
            if (quiz.countFormulaTests < formulas::FormulaeInSet) {
                ASSERT_TRUE(page.cmdContinue.Visible() && page.cmdContinue.hasFocus());
                keyToFocus(Qt::Key_Return);
                settle();
            }
        }
        CloseHelpBox();
    }
};

} // namespace

TEST_F(FormulaQuizPage, OpensFromTheMainMenuWithTheFirstQuestion)
{
    SetRandomSource(steadyRandom(3));
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    CommandButton& entry = menu.Command1[7];
    EXPECT_EQ(entry.Caption(), QStringLiteral("9. Writing Chemical Formulae Quiz"));
    ASSERT_TRUE(entry.Enabled());
    click(entry);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmformulaQuiz"));
    auto& page = *static_cast<frmformulaQuiz*>(current());
    const formulas::FormulaQuiz& quiz = formulaQuizModule();

    EXPECT_EQ(page.Caption(), QStringLiteral("Writing Formula Quiz"));
    EXPECT_EQ(page.lblCation.Caption().toStdString(), quiz.Cations[quiz.CationIndex - 1].IonName);
    EXPECT_EQ(page.lblAnion.Caption().toStdString(), quiz.Anions[quiz.AnionIndex - 1].IonName);
    EXPECT_EQ(page.lblCation.ForeColor(), quiz.Cations[quiz.CationIndex - 1].Colour);
    EXPECT_EQ(page.lblAnion.ForeColor(), quiz.Anions[quiz.AnionIndex - 1].Colour);
    // The name is one row: cation, blank, anion end to end.
    EXPECT_NEAR(page.lblSpace.Left(), page.lblCation.Left() + page.lblCation.Width(), 0.01);
    EXPECT_NEAR(page.lblAnion.Left(), page.lblSpace.Left() + page.lblSpace.Width(), 0.01);
    EXPECT_TRUE(formulas::isEasyType(quiz.FormulaType));
    EXPECT_EQ(page.Label5.Caption(), QStringLiteral("difficult"));

    // Only Submit stands in the shared place while the question is open.
    EXPECT_TRUE(page.cmdSubmitFormulaGuess.Visible() && page.cmdSubmitFormulaGuess.Default());
    EXPECT_FALSE(page.cmdContinue.Visible());
    EXPECT_FALSE(page.cmd5Done.Visible());
    EXPECT_EQ(page.cmdContinue.Left(), page.cmdSubmitFormulaGuess.Left());
    EXPECT_EQ(page.cmd5Done.Top(), page.cmdSubmitFormulaGuess.Top());
    EXPECT_TRUE(page.txtFormulaGuess.hasFocus());
    EXPECT_TRUE(page.tmrCursor.isRunning());
    EXPECT_TRUE(page.ImageTick[0].Visible());
    EXPECT_FALSE(page.ImageTick[1].Visible() || page.ImageTick[2].Visible());

    click(page.cmdQuit);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    EXPECT_EQ(Pages::find(QStringLiteral("frmformulaQuiz")), nullptr);
}

TEST_F(FormulaQuizPage, WrongTriesClimbTheClueLadderAndARightOneShowsTheModel)
{
    // Magnesium chloride; the first clue shows the chloride piece.
    SetRandomSource(scripted({pick(5, 11), pick(1, 12), 0.7, 0.0}));
    frmformulaQuiz& page = openQuiz();
    ASSERT_EQ(answer(), QStringLiteral("MgCl2"));
    const Colour mg = cationColour(), cl = anionColour();

    submit(page, QStringLiteral("MgCl"));
    EXPECT_GT(share(page, page.shpAnClue, cl), 0.5);
    EXPECT_EQ(share(page, page.shpCatClue, mg), 0.0);

    submit(page, QStringLiteral("MgCl"));
    EXPECT_GT(share(page, page.shpAnClue, cl), 0.5);
    EXPECT_GT(share(page, page.shpCatClue, mg), 0.5);

    submit(page, QStringLiteral("MgCl"));
    EXPECT_EQ(share(page, page.shpAnClue, cl), 0.0); // the single pieces give way to the model
    EXPECT_EQ(share(page, page.shpCatClue, mg), 0.0);
    for (const formulas::ModelPiece& p : formulas::formulaModelPieces(7))
        EXPECT_GT(share(page, page.shapes(QString::fromStdString(p.placeholder))[p.index], p.isCation ? mg : cl), 0.5);
    EXPECT_EQ(HelpBox(), nullptr);

    // From the fourth try on, the diagnosis stands in the help box and stays
    // open: the focus went back to the formula box before it opened.
    for (int i = 0; i < 2; ++i) {
        submit(page, QStringLiteral("MgCl"));
        ASSERT_NE(HelpBox(), nullptr);
        EXPECT_EQ(activePopup(), HelpBox());
        EXPECT_TRUE(HelpBox()->printedLines.contains(QStringLiteral("NEGATIVE ion.")));
        EXPECT_EQ(page.txtFormulaGuess.Text(), QStringLiteral("MgCl"));
        EXPECT_TRUE(page.cmdSubmitFormulaGuess.Visible());
        EXPECT_FALSE(page.cmdContinue.Visible());
        // OK closes the box, and the formula box has the focus again.
        click(HelpBox()->Command1);
        settle();
        EXPECT_EQ(HelpBox(), nullptr);
    }
    EXPECT_EQ(formulaQuizModule().CluesThisTest, 5);

    submit(page, QStringLiteral("MgCl2"));
    EXPECT_TRUE(page.lblPraise.Visible());
    EXPECT_FALSE(page.lblPraise.Caption().isEmpty());
    EXPECT_FALSE(page.cmdSubmitFormulaGuess.Visible());
    EXPECT_FALSE(page.txtFormulaGuess.Visible());
    EXPECT_FALSE(page.tmrCursor.isRunning());
    EXPECT_TRUE(page.cmdContinue.Visible() && page.cmdContinue.Enabled() && page.cmdContinue.hasFocus());
    EXPECT_GT(share(page, page.shpD[0], mg), 0.5);
    EXPECT_EQ(formulaQuizModule().CluesFor5Tests, 5);
}

TEST_F(FormulaQuizPage, LowerCaseIsWrong)
{
    SetRandomSource(scripted({pick(5, 11), pick(1, 12), 0.2}));
    frmformulaQuiz& page = openQuiz();
    submit(page, QStringLiteral("mgcl2"));
    EXPECT_EQ(formulaQuizModule().CluesThisTest, 1);
    EXPECT_GT(share(page, page.shpCatClue, cationColour()), 0.5);
    EXPECT_TRUE(page.cmdSubmitFormulaGuess.Visible());
}

TEST_F(FormulaQuizPage, SetsOfFiveThroughTheScorePageUpToTheNextLevel)
{
    SetRandomSource(steadyRandom(5));
    frmformulaQuiz& page = openQuiz();
    formulas::FormulaQuiz& quiz = formulaQuizModule();

    // First set: three wrong tries in all.
    int previousCation = quiz.CationIndex, previousAnion = quiz.AnionIndex;
    submit(page, QStringLiteral("X"));
    submit(page, answer());
    keyToFocus(Qt::Key_Return);
    settle();
    EXPECT_NE(quiz.CationIndex, previousCation);
    EXPECT_NE(quiz.AnionIndex, previousAnion);
    EXPECT_TRUE(page.txtFormulaGuess.Visible() && page.txtFormulaGuess.Text().isEmpty());
    EXPECT_FALSE(page.lblPraise.Visible());
    finishSet(page, 2);
    EXPECT_FALSE(page.cmdContinue.Visible());
    EXPECT_TRUE(page.cmd5Done.Visible() && page.cmd5Done.hasFocus());

    keyToFocus(Qt::Key_Return);
    settle();
    frmFormulaQuizScore* score = scorePage();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(activePopup(), score);
    EXPECT_FALSE(page.cmd5Done.Visible());
    EXPECT_TRUE(score->Label2.Visible());
    EXPECT_TRUE(score->Label2.Caption().endsWith(QStringLiteral("\nYou only needed\n 3\nclues to complete 5 formulae.")));
    EXPECT_EQ(score->lblScores.Caption(), QStringLiteral("Your best score at this level is  3"));
    EXPECT_FALSE(score->Timer1.isRunning());

    // "continue Formula Quiz" starts the next set once, though the focus it
    // moves to the quiz page takes the score page's activation too.
    click(score->Command1[0]);
    settle();
    EXPECT_EQ(scorePage(), nullptr);
    EXPECT_EQ(currentName(), QStringLiteral("frmformulaQuiz"));
    EXPECT_EQ(quiz.CluesForLast5Tests, 3);
    EXPECT_EQ(quiz.countFormulaTests, 0);
    EXPECT_TRUE(page.txtFormulaGuess.hasFocus());
    EXPECT_TRUE(page.cmdSubmitFormulaGuess.Visible());

    // Second set without a wrong try: 0 + 3 clues over two sets.
    finishSet(page, 0);
    click(page.cmd5Done);
    settle();
    score = scorePage();
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(score->Label2.Visible());
    EXPECT_TRUE(score->Timer1.isRunning());
    EXPECT_TRUE(score->lblScores.Caption().endsWith(QStringLiteral("\nNow try some medium difficulty formulae!")));
    EXPECT_EQ(quiz.FormulaLevel, 2);
    EXPECT_FALSE(page.ImageTick[0].Visible());
    EXPECT_TRUE(page.ImageTick[1].Visible());
    // The rainbow captions change colour with every tick.
    score->Timer1.fireTimer();
    const QRect rainbow = score->lblColor.pixelRect();
    QSet<QRgb> colours;
    const QImage img = score->composed();
    for (int y = rainbow.top(); y <= rainbow.bottom(); ++y)
        for (int x = rainbow.left(); x <= rainbow.right(); ++x)
            if (toQColor(score->BackColor()).rgb() != img.pixel(x, y))
                colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 3);

    // Clicking the quiz page also continues, once.
    clickPage(page);
    settle();
    EXPECT_EQ(scorePage(), nullptr);
    EXPECT_EQ(quiz.CluesForLast5Tests, formulas::NoLastSet);
    EXPECT_EQ(quiz.countFormulaTests, 0);
    EXPECT_TRUE(formulas::isEasyType(quiz.FormulaType) || formulas::isBracketType(quiz.FormulaType));

    // Third set, then back to the main menu: both pages close.
    finishSet(page, 1);
    click(page.cmd5Done);
    settle();
    score = scorePage();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->lblScores.Caption(), QStringLiteral("Your best score at this level is  1"));
    QPointer<Form> quizPage = &page;
    click(score->Command1[1]);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    EXPECT_TRUE(quizPage.isNull());
    EXPECT_EQ(scorePage(), nullptr);
}

TEST_F(FormulaQuizPage, TheScorePageNeverActsOnAQuizPageThatIsGone)
{
    SetRandomSource(steadyRandom(9));
    frmformulaQuiz& page = openQuiz();
    Pages::show(QStringLiteral("frmFormulaQuizScore"));
    settle();
    frmFormulaQuizScore* score = scorePage();
    ASSERT_NE(score, nullptr);
    page.Unload();
    settle();
    click(score->Command1[0]);
    settle();
    EXPECT_EQ(scorePage(), nullptr);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(FormulaQuizPage, LeavingTheQuizClosesTheScorePageItOpened)
{
    SetRandomSource(steadyRandom(5));
    frmformulaQuiz& page = openQuiz();
    finishSet(page, 0);
    click(page.cmd5Done);
    settle();
    QPointer<Form> score = scorePage();
    ASSERT_FALSE(score.isNull());
    page.Unload();
    settle();
    EXPECT_TRUE(score.isNull());
    EXPECT_EQ(scorePage(), nullptr);
}
