// The balancing quiz driven as a student would: from the main menu to its
// entry page, through sets of equations balanced by typing coefficients,
// the pop-ups after each set, up the levels and back out.
#include "support/page_test.h"

#include "equations/model/balance_check.h"
#include "equations/eqn_quiz.h"
#include "equations/eqn_quiz_entry.h"
#include "equations/eqn_quiz_popups.h"
#include "shell/main_menu.h"

using namespace forms;
using equations::Equation;

namespace {

// The one set of coefficients 1 to 9 the quiz accepts, reactants first.
std::vector<int> solve(Equation e)
{
    const int n = e.NumReactants + e.NumProducts;
    std::vector<int> c(size_t(n), 1);
    auto set = [&] {
        for (int i = 1; i <= e.NumReactants; ++i)
            e.Reactants(i).Coefficient = c[size_t(i - 1)];
        for (int i = 1; i <= e.NumProducts; ++i)
            e.Products(i).Coefficient = c[size_t(e.NumReactants + i - 1)];
    };
    equations::AtomTable t = equations::setUpAtomTable(e);
    for (;;) {
        set();
        equations::countAtoms(e, t);
        if (equations::checkQuizBalance(t, e).balanced)
            return c;
        size_t i = 0;
        while (i < c.size() && c[i] == 9)
            c[i++] = 1;
        if (i == c.size())
            return {};
        ++c[i];
    }
}

class EqnQuiz : public PageTest {
protected:
    frmEqnQuiz& startQuiz()
    {
        open(QStringLiteral("frmEqnQuizIntroChoice3"));
        click(dynamic_cast<frmEqnQuizIntroChoice3*>(current())->Command1[1]);
        settle();
        auto* q = dynamic_cast<frmEqnQuiz*>(current());
        if (!q)
            throw std::logic_error("the quiz did not open");
        return *q;
    }

    // Types the accepted coefficients; the equation is praised.
    void balance(frmEqnQuiz& q)
    {
        const std::vector<int> c = solve(q.PageEquation);
        ASSERT_FALSE(c.empty());
        for (size_t k = 0; k < c.size(); ++k) {
            if (c[k] == 1)
                continue;
            const int nr = q.PageEquation.NumReactants;
            CommandButton& b = int(k) < nr ? q.cmdRNum[int(k) + 1] : q.cmdPNum[int(k) + 1 - nr];
            click(b);
            QTest::keyClick(b.widget(), char('0' + c[k]));
        }
        ASSERT_TRUE(q.PageBalanced);
        ASSERT_TRUE(q.lblPraise.Visible());
        ASSERT_TRUE(q.cmdContinue.hasFocus());
    }

    // Balances the five equations of the set now up, in their stored order;
    // the Continue after the fifth brings up a pop-up.
    Form* finishSet(frmEqnQuiz& q)
    {
        const int level = q.difficulty();
        const int set = q.SetNumber();
        for (int number = 1; number <= 5; ++number) {
            EXPECT_EQ(q.EquationNumber(), number);
            EXPECT_EQ(q.PageEquation, equations::getEquation(level, set, number));
            balance(q);
            click(q.cmdContinue);
            settle();
        }
        EXPECT_TRUE(q.setDone(level, set));
        return activePopup();
    }

    static int tickShown(frmEqnQuiz& q)
    {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (q.ImageTick[i].Visible())
                shown = shown == -1 ? i : 99;
        return shown;
    }
};

} // namespace

TEST_F(EqnQuiz, TheEntryPageLeadsToTheIntroductionTheQuizOrTheMenu)
{
    auto& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    ASSERT_TRUE(menu.Command1[9].Enabled());
    click(menu.Command1[9]);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmEqnQuizIntroChoice3"));

    const struct { int index; const char* target; } choices[] = {
        {0, "frmEqnQuizIntro"}, {1, "frmEqnQuiz"}, {2, "MainMenu"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.target);
        Pages::unloadAll();
        auto& entry = open<frmEqnQuizIntroChoice3>(QStringLiteral("frmEqnQuizIntroChoice3"));
        click(entry.Command1[c.index]);
        settle();
        EXPECT_EQ(currentName(), QString::fromUtf8(c.target));
        EXPECT_EQ(Pages::find(QStringLiteral("frmEqnQuizIntroChoice3")), nullptr);
    }
}

TEST_F(EqnQuiz, ASetThroughTheChoicePopupUpToMedium)
{
    SetRandomSource(scripted({0.5})); // easy set 2, then the middle of what is left
    frmEqnQuiz& q = startQuiz();
    EXPECT_EQ(q.difficulty(), 1);
    EXPECT_EQ(q.SetNumber(), 2);
    EXPECT_EQ(tickShown(q), 0);
    EXPECT_FALSE(q.cmdContinue.Visible());
    EXPECT_FALSE(q.cmdGoFast.Visible());
    EXPECT_FALSE(q.cmdGoBack.Visible());

    auto* choice = dynamic_cast<frmEqnQuizChoice*>(finishSet(q));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->Command1[0].hasFocus());
    EXPECT_EQ(choice->Command1[0].Caption(), QStringLiteral("continue with easy equations"));
    EXPECT_EQ(choice->Command1[1].Caption(), QStringLiteral("try some medium difficulty equations"));
    const QStringList lines = choice->Label2.Caption().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("You have completed"));
    EXPECT_EQ(lines[2], QStringLiteral(" 1 set of equations in the"));
    EXPECT_EQ(lines[3], QStringLiteral("easy section."));
    // The quiz page behind it stays as it was.
    EXPECT_TRUE(q.lblPraise.Visible());

    QPointer<Form> pop(choice);
    click(choice->Command1[1]);
    settle();
    EXPECT_TRUE(pop.isNull());
    EXPECT_EQ(activePopup(), nullptr);
    EXPECT_EQ(q.difficulty(), 2);
    EXPECT_EQ(q.NumberOfFilesDone(), 0);
    EXPECT_EQ(q.EquationNumber(), 1);
    EXPECT_EQ(q.PageEquation, equations::getEquation(2, q.SetNumber(), 1));
    EXPECT_EQ(tickShown(q), 1);
    EXPECT_TRUE(q.cmdRNum[1].hasFocus());
    EXPECT_FALSE(q.cmdContinue.Visible());
    EXPECT_FALSE(q.lblPraise.Visible());
}

TEST_F(EqnQuiz, EveryLevelToTheEndAndBackToTheMenu)
{
    RandomizeWith(11);
    frmEqnQuiz& q = startQuiz();
    QPointer<Form> quizPage(&q);

    // Easy: the choice pop-up twice (continue at the same level), then the
    // end of the level.
    for (int done = 1; done <= 2; ++done) {
        auto* choice = dynamic_cast<frmEqnQuizChoice*>(finishSet(q));
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->Label2.Caption().contains(QStringLiteral(" %1 %2 of equations in the")
                                                          .arg(done)
                                                          .arg(done == 1 ? "set" : "sets")));
        click(choice->Command1[0]);
        settle();
        EXPECT_EQ(q.difficulty(), 1);
        EXPECT_EQ(q.EquationNumber(), 1);
    }
    auto* endEasy = dynamic_cast<frmEqnQuizEndSet*>(finishSet(q));
    ASSERT_NE(endEasy, nullptr);
    EXPECT_EQ(endEasy->Label4.Caption(), QStringLiteral("easy"));
    EXPECT_EQ(endEasy->Command1.Caption(), QStringLiteral("Click Me\r\nto do harder equations !"));
    click(endEasy->Command1);
    settle();
    // Up exactly one level, though acting moved the focus to the quiz page.
    EXPECT_EQ(q.difficulty(), 2);
    EXPECT_EQ(tickShown(q), 1);

    // Medium: five sets; the choice pop-up names the medium section.
    for (int done = 1; done <= 4; ++done) {
        auto* choice = dynamic_cast<frmEqnQuizChoice*>(finishSet(q));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->Command1[0].Caption(), QStringLiteral("continue with medium difficulty equations"));
        EXPECT_EQ(choice->Command1[1].Caption(), QStringLiteral("try some hard equations"));
        EXPECT_TRUE(choice->Label2.Caption().endsWith(QStringLiteral("medium section.")));
        click(choice->Command1[0]);
        settle();
    }
    auto* endMedium = dynamic_cast<frmEqnQuizEndSet*>(finishSet(q));
    ASSERT_NE(endMedium, nullptr);
    EXPECT_EQ(endMedium->Label4.Caption(), QStringLiteral("medium"));
    click(endMedium->Command1);
    settle();
    EXPECT_EQ(q.difficulty(), 3);
    EXPECT_EQ(tickShown(q), 2);

    // Difficult: the keep-going pop-up three times, then the congratulations.
    for (int done = 1; done <= 3; ++done) {
        auto* keepGoing = dynamic_cast<frmEqnQuizKeepGoing3*>(finishSet(q));
        ASSERT_NE(keepGoing, nullptr);
        EXPECT_EQ(keepGoing->Label2.Caption(), QStringLiteral(" %1").arg(done));
        EXPECT_EQ(keepGoing->Label3.Caption(),
                  done == 1 ? QStringLiteral("set of equations in the") : QStringLiteral("sets of equations in the"));
        click(keepGoing->Command1);
        settle();
        EXPECT_EQ(q.difficulty(), 3);
    }
    auto* last = dynamic_cast<frmEqnQuizEndOf3*>(finishSet(q));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Timer1.isRunning());
    EXPECT_EQ(last->Timer1.Interval(), 80);
    for (int level = 1; level <= 3; ++level)
        for (int set = 1; set <= equations::setsInLevel(level); ++set)
            EXPECT_TRUE(q.setDone(level, set)) << level << "." << set;

    click(last->Command1);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    EXPECT_TRUE(quizPage.isNull());
    EXPECT_EQ(activePopup(), nullptr);

    // Entering again starts afresh.
    frmEqnQuiz& again = startQuiz();
    EXPECT_EQ(again.difficulty(), 1);
    EXPECT_EQ(tickShown(again), 0);
}

TEST_F(EqnQuiz, AClickOnTheQuizPageContinuesAtTheSameLevelFromTheFirstEquation)
{
    SetRandomSource(scripted({0.0}));
    frmEqnQuiz& q = startQuiz();
    ASSERT_NE(finishSet(q), nullptr);
    clickPage(q);
    settle();
    EXPECT_EQ(activePopup(), nullptr);
    EXPECT_EQ(q.difficulty(), 1);
    EXPECT_EQ(q.SetNumber(), 2); // the first set left
    EXPECT_EQ(q.EquationNumber(), 1);

    // A click on Continue while the pop-up stands acts through the pop-up
    // alone: the new set still starts at its first equation.
    ASSERT_NE(finishSet(q), nullptr);
    click(q.cmdContinue);
    settle();
    EXPECT_EQ(activePopup(), nullptr);
    EXPECT_EQ(q.SetNumber(), 3);
    EXPECT_EQ(q.EquationNumber(), 1);
    EXPECT_EQ(q.PageEquation, equations::getEquation(1, 3, 1));
    EXPECT_FALSE(q.cmdContinue.Visible());

    // Continue pressed from code while a pop-up stands does nothing.
    balance(q);
    for (int number = 2; number <= 5; ++number) {
        click(q.cmdContinue);
        balance(q);
    }
    click(q.cmdContinue);
    Form* pop = activePopup();
    ASSERT_NE(pop, nullptr);
    q.cmdContinue.press();
    EXPECT_EQ(activePopup(), pop);
    EXPECT_EQ(q.NumberOfFilesDone(), 3);
}

TEST_F(EqnQuiz, EachPopupActsOnceAndNeverOnAQuizThatIsGone)
{
    SetRandomSource(scripted({0.0}));
    frmEqnQuiz& q = startQuiz();
    auto* choice = dynamic_cast<frmEqnQuizChoice*>(finishSet(q));
    ASSERT_NE(choice, nullptr);

    // Its own button twice, then a deactivation: one action only, so the
    // level rises by one.
    QPointer<Form> pop(choice);
    choice->Command1_Click(1);
    choice->Command1_Click(1);
    choice->Form_Deactivate();
    settle();
    EXPECT_TRUE(pop.isNull());
    EXPECT_EQ(q.difficulty(), 2);
    EXPECT_EQ(q.SetNumber(), 1);

    // Quit on a pop-up goes to the main menu and closes the quiz with it.
    ASSERT_NE(finishSet(q), nullptr);
    QPointer<Form> quizPage(&q);
    pop = activePopup();
    click(dynamic_cast<frmEqnQuizChoice*>(pop.data())->Command2);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    EXPECT_TRUE(quizPage.isNull());
    EXPECT_TRUE(pop.isNull());

    // The quiz page closes a pop-up still standing when it goes.
    frmEqnQuiz& again = startQuiz();
    ASSERT_NE(finishSet(again), nullptr);
    pop = activePopup();
    again.cmdQuit_Click();
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmEqnQuizIntroChoice3"));
    EXPECT_TRUE(pop.isNull());
    EXPECT_EQ(activePopup(), nullptr);

    // A pop-up with no quiz page behind it only closes.
    auto& lone = open<frmEqnQuizKeepGoing3>(QStringLiteral("frmEqnQuizKeepGoing3"));
    pop = &lone;
    click(lone.Command1);
    settle();
    EXPECT_TRUE(pop.isNull());
    EXPECT_EQ(currentName(), QStringLiteral("frmEqnQuizIntroChoice3"));
}

TEST_F(EqnQuiz, QuitOnTheQuizReturnsToTheEntryPage)
{
    frmEqnQuiz& q = startQuiz();
    click(q.cmdQuit);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmEqnQuizIntroChoice3"));
    EXPECT_EQ(Pages::find(QStringLiteral("frmEqnQuiz")), nullptr);
}
