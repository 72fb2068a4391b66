// A student with a keyboard and no mouse: Enter, Tab, Space, the arrows and
// typed text only, from the welcome page through the first page of every
// tutorial and quiz and back to the menu, and through each kind of question
// with one wrong answer and then the right one. Every key goes where Qt
// sends it; a key with nowhere to go where the page waits fails the walk.
#include "support/keyboard.h"
#include "support/page_test.h"

using namespace forms;
using keyboard::continueOpen;
using keyboard::focusedControl;

namespace {

class KeyboardWalk : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        keyboard::activateHost();
    }

    // A key where the page waits for the student: some control of the page
    // or pop-up that is up has the keyboard, before and after.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        ASSERT_NE(focusedControl(), nullptr) << "no control has the keyboard on " << currentName().toStdString();
        ASSERT_TRUE(keyboard::press(k, m));
        settle();
    }
    static void text(const QString& t)
    {
        ASSERT_NE(focusedControl(), nullptr) << "no control has the keyboard on " << currentName().toStdString();
        ASSERT_TRUE(keyboard::type(t));
        settle();
    }
    static QString focusName()
    {
        FocusableControl* f = focusedControl();
        if (!f)
            return QString();
        return f->Index() >= 0 ? QStringLiteral("%1(%2)").arg(f->Name()).arg(f->Index()) : f->Name();
    }
    static QString focusCaption()
    {
        auto* b = dynamic_cast<CommandButton*>(focusedControl());
        return b ? b->Caption() : QString();
    }

    // Tab round to the way out ("Quit", or "return to main menu") and take
    // it, page by page, until the menu is up.
    static void backToMenu()
    {
        for (int page = 0; page < 4 && currentName() != QLatin1String("MainMenu"); ++page) {
            if (HelpBox())
                key(Qt::Key_Escape);
            bool found = false;
            for (int t = 0; t < 40 && !found; ++t) {
                const QString c = focusCaption();
                found = c == QLatin1String("Quit") || c.contains(QLatin1String("main menu"), Qt::CaseInsensitive);
                if (!found)
                    key(Qt::Key_Tab);
            }
            ASSERT_TRUE(found) << "Tab finds no way out on " << currentName().toStdString();
            key(Qt::Key_Return);
        }
        ASSERT_EQ(currentName(), QStringLiteral("MainMenu"));
    }

    // Enter on Continue until the page asks something: Continue off and a
    // control of the page other than the navigation buttons has the keyboard.
    static void enterUntilAsked(SteppedPage& page, int maxSteps = 40)
    {
        for (int i = 0; i < maxSteps && continueOpen(page); ++i) {
            ASSERT_EQ(focusedControl(), &page.cmdContinue) << "step " << page.StepCount;
            key(Qt::Key_Return);
            for (int t = 0; t < 400 && !continueOpen(page) && focusedControl() == nullptr; ++t)
                keyboard::tick(page);
        }
        ASSERT_FALSE(continueOpen(page));
        ASSERT_NE(focusedControl(), nullptr);
        EXPECT_FALSE(keyboard::isNavigation(focusedControl())) << focusName().toStdString();
    }

    // The clue of a wrong answer stands with its OK focused; Enter closes it
    // and the keyboard is back where it was.
    static void closeClueWithEnter(FocusableControl* back)
    {
        ASSERT_NE(HelpBox(), nullptr) << "a wrong answer opens its clue";
        EXPECT_EQ(focusedControl(), &HelpBox()->Command1);
        key(Qt::Key_Return);
        EXPECT_EQ(HelpBox(), nullptr);
        EXPECT_EQ(focusedControl(), back) << focusName().toStdString();
    }

    // A wrong typed answer, its clue, then the right one (which replaces the
    // wrong text, left selected), and Continue takes Enter on.
    static void typedQuestion(SteppedPage& page, const QString& wrong, const QString& right, bool erase = false)
    {
        FocusableControl* box = focusedControl();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->kind(), ControlKind::TextBox) << focusName().toStdString();
        text(wrong);
        key(Qt::Key_Return);
        closeClueWithEnter(box);
        // The formula display appends only: Backspace takes the wrong
        // formula away; elsewhere the selected text goes with the next key.
        for (int i = 0; erase && i < wrong.size(); ++i)
            key(Qt::Key_Backspace);
        text(right);
        EXPECT_EQ(static_cast<TextBox*>(box)->Text(), right);
        key(Qt::Key_Return);
        EXPECT_EQ(HelpBox(), nullptr) << right.toStdString() << " is right";
        ASSERT_TRUE(continueOpen(page));
        EXPECT_EQ(focusedControl(), &page.cmdContinue);
    }
};

} // namespace

TEST_F(KeyboardWalk, WelcomeMenuAndTheFirstPageOfEveryTutorialAndQuiz)
{
    RandomizeWith(9);
    open(QStringLiteral("Welcome"));
    settle();
    EXPECT_EQ(focusName(), QStringLiteral("cmdWelcomeContinue"));
    key(Qt::Key_Return);
    ASSERT_EQ(currentName(), QStringLiteral("MainMenu"));

    // The eleven entries come first in the menu's tab order, in reading
    // order; the arrows go down the same order as Tab.
    QStringList reached;
    for (int entry = 0; entry < 11; ++entry) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(currentName(), QStringLiteral("MainMenu"));
        ASSERT_EQ(focusName(), QStringLiteral("Command1(0)"));
        for (int k = 0; k < entry; ++k)
            key(entry % 2 ? Qt::Key_Tab : Qt::Key_Down);
        const QString caption = focusCaption();
        EXPECT_TRUE(caption.startsWith(QString::number(entry + 1) + '.')) << caption.toStdString();
        key(Qt::Key_Return);
        const QString first = currentName();
        ASSERT_NE(first, QStringLiteral("MainMenu")) << caption.toStdString();
        reached << first;
        // Through the first page: Enter (or Space) on what it offers first.
        key(entry % 2 ? Qt::Key_Space : Qt::Key_Return);
        if (HelpBox())
            key(Qt::Key_Return);
        ASSERT_NE(focusedControl(), nullptr) << "after the first page of " << first.toStdString();
        backToMenu();
    }
    EXPECT_EQ(reached, (QStringList{"frmAtoms1", "frmElemQuizIntro", "frmNCTut1", "frmCompQuiz", "frmIsotopes1",
                                    "frmRadio1", "frmMakeIon1", "frmWCFT1", "frmformulaQuiz", "frmBETut1",
                                    "frmEqnQuizIntroChoice3"}));
}

TEST_F(KeyboardWalk, TypedNumber)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmIsotopes4"));
    settle();
    enterUntilAsked(page);
    typedQuestion(page, QStringLiteral("9"), QStringLiteral("20"));
    key(Qt::Key_Return);
    enterUntilAsked(page);
    typedQuestion(page, QStringLiteral("20"), QStringLiteral("2"));
}

TEST_F(KeyboardWalk, TypedWordThenTypedFormula)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmWCFT9"));
    settle();
    enterUntilAsked(page);
    typedQuestion(page, QStringLiteral("OXIDE"), QStringLiteral("CALCIUM OXIDE"));
    key(Qt::Key_Return);
    enterUntilAsked(page);
    ASSERT_EQ(focusName(), QStringLiteral("txtFormulaGuess"));
    typedQuestion(page, QStringLiteral("Ca2O"), QStringLiteral("CaO"), true);
}

TEST_F(KeyboardWalk, AnswerButtons)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmMakeIon13"));
    settle();
    enterUntilAsked(page);
    ASSERT_EQ(focusCaption(), QStringLiteral("receive 5 electrons"));
    FocusableControl* wrong = focusedControl();
    key(Qt::Key_Return);
    closeClueWithEnter(wrong);
    key(Qt::Key_Tab);
    ASSERT_EQ(focusCaption(), QStringLiteral("give 3 electrons away"));
    key(Qt::Key_Space);
    ASSERT_TRUE(continueOpen(page));
    EXPECT_EQ(focusedControl(), &page.cmdContinue);
    // The right choice starts a slide; Continue waits for no key of it.
    key(Qt::Key_Return);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon13"));
}

TEST_F(KeyboardWalk, YesOrNo)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmBETut23"));
    settle();
    enterUntilAsked(page);
    FocusableControl* first = focusedControl();
    text(QStringLiteral("y"));
    closeClueWithEnter(first);
    text(QStringLiteral("n"));
    ASSERT_TRUE(continueOpen(page));
    EXPECT_EQ(focusedControl(), &page.cmdContinue);
}

TEST_F(KeyboardWalk, TableCellsAndCoefficients)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmBETut7"));
    settle();
    enterUntilAsked(page);
    // A wrong digit flashes and is erased; the cell keeps the keyboard.
    FocusableControl* cell = focusedControl();
    text(QStringLiteral("3"));
    for (int t = 0; t < 20 && static_cast<TextBox*>(cell)->Text() == QLatin1String("3"); ++t)
        keyboard::tick(page);
    EXPECT_EQ(static_cast<TextBox*>(cell)->Text(), QString());
    EXPECT_EQ(focusedControl(), cell);
    for (const char* digit : {"1", "2", "1", "1"})
        text(QString::fromLatin1(digit));
    ASSERT_TRUE(continueOpen(page));
    EXPECT_EQ(focusedControl(), &page.cmdContinue);

    // A worked example's flashing coefficient: Enter and a wrong digit beep,
    // the right digit goes in.
    auto& example = open<SteppedPage>(QStringLiteral("frmBETut26"));
    settle();
    enterUntilAsked(example);
    const int before = beeps;
    key(Qt::Key_Return);
    text(QStringLiteral("5"));
    EXPECT_EQ(beeps, before + 2);
    text(QStringLiteral("3"));
    EXPECT_NE(example.StepCount, 3);
}

// The balancing quiz's guided introduction asks for the arrow keys: right
// from Mg over O2 to MgO, and later back left to Mg. Neither move goes round
// an end of the tab order, so arrows that stop at the ends serve it.
TEST_F(KeyboardWalk, BalancingIntroductionByTheArrows)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmEqnQuizIntro"));
    settle();
    for (int i = 0; i < 7; ++i)
        key(Qt::Key_Return);
    ASSERT_EQ(page.StepCount, 7);
    EXPECT_EQ(focusName(), QStringLiteral("cmdRNum(1)"));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(page.StepCount, 8);
    EXPECT_EQ(focusName(), QStringLiteral("cmdPNum(1)"));
    text(QStringLiteral("2"));
    ASSERT_EQ(page.StepCount, 9);
    key(Qt::Key_Return);
    ASSERT_EQ(page.StepCount, 10);
    EXPECT_EQ(focusName(), QStringLiteral("cmdPNum(1)"));
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(page.StepCount, 11);
    EXPECT_EQ(focusName(), QStringLiteral("cmdRNum(1)"));
    text(QStringLiteral("2"));
    EXPECT_EQ(page.StepCount, 12);
    EXPECT_EQ(focusedControl(), &page.cmdContinue);
}
