// The guided introduction to the balancing quiz: its explanation steps with
// their blinking arrows and rule box, the walk that balances Mg + O2 -> MgO,
// and the digits it refuses out of turn.
#include "support/page_test.h"

#include "chemtext/rule_box.h"
#include "equations/eqn_quiz_intro.h"

using namespace forms;

namespace {

constexpr Colour kHighlight = equations::kCoefficientHighlight;

class EqnQuizIntro : public PageTest {
protected:
    // Opens the page once and keeps the pointer. A test that unloads the pages itself has to set
    // page_ back to null, or the next call would hand out a page that is gone.
    frmEqnQuizIntro& intro()
    {
        if (!page_)
            page_ = &open<frmEqnQuizIntro>(QStringLiteral("frmEqnQuizIntro"));
        return *page_;
    }
    CommandButton& mg() { return intro().cmdRNum[1]; }
    CommandButton& o2() { return intro().cmdRNum[2]; }
    CommandButton& mgo() { return intro().cmdPNum[1]; }

    // Reads the captions whether or not the labels are visible, so visibility needs its own check.
    QStringList ruleLines()
    {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << intro().lblRule[i].Caption();
        return out;
    }

    // Clicks Continue until the page has reached the step, and does nothing if it is there
    // already. The ASSERT also ends the loop: with Continue disabled, as at step 7, StepCount
    // would stop rising and the loop would never finish. Steps 8 and 10 to 12 need keys or clicks
    // on the coefficient buttons first.
    void continueTo(int step)
    {
        while (intro().StepCount < step) {
            ASSERT_TRUE(intro().cmdContinue.Enabled()) << "at step " << intro().StepCount;
            click(intro().cmdContinue);
        }
    }

    // A false result means that every arrow of the group is hidden; a true one says only that at
    // least one shows.
    static bool anyVisible(ControlArray<forms::Line>& arrows)
    {
        for (forms::Line& l : arrows)
            if (l.Visible())
                return true;
        return false;
    }

    frmEqnQuizIntro* page_ = nullptr;
};

} // namespace

TEST_F(EqnQuizIntro, OpensOnTheUnbalancedEquationWithTheFirstRule)
{
    frmEqnQuizIntro& p = intro();
    EXPECT_EQ(p.Caption(), QStringLiteral("Balancing Equations Quiz Introduction"));
    EXPECT_EQ(p.StepCount, 0);
    EXPECT_EQ(ruleLines(), (QStringList{"The Balancing Equations", "screen contains", "",
                                        "an equation to be balanced . . ."}));
    EXPECT_TRUE(p.shpRuleRect.Visible());
    EXPECT_TRUE(p.shpRuleBord.Visible());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(p.lblRule[i].Visible());
    EXPECT_EQ(p.lblRNum[1].Caption(), QStringLiteral("1"));
    EXPECT_EQ(p.lblPNum[1].Caption(), QStringLiteral("1"));
    EXPECT_EQ(p.Shape1[1].FillColor(), 0x00FF00u);
    EXPECT_EQ(p.lblRNum[2].Caption(), QStringLiteral("2"));
    EXPECT_EQ(p.lblPNum[2].Caption(), QStringLiteral("1"));
    // O2 brings two oxygen atoms and MgO one, so the second row starts out red while Mg, 1 | 1, is
    // green.
    EXPECT_EQ(p.Shape1[2].FillColor(), 0x0000FFu);
    // The Mg button stays highlighted with its 1 though Continue has the focus.
    EXPECT_TRUE(p.cmdContinue.hasFocus());
    EXPECT_EQ(mg().BackColor(), kHighlight);
    EXPECT_EQ(mg().Caption(), QStringLiteral("1"));
    EXPECT_FALSE(p.cmdGoFast.Visible());
    EXPECT_FALSE(p.cmdGoBack.Visible());

    // The arrows at the equation blink with every tick.
    EXPECT_TRUE(p.Timer1Equation.isRunning());
    EXPECT_EQ(p.Timer1Equation.Interval(), 300);
    EXPECT_FALSE(anyVisible(p.Arrow1Eqn));
    // The ticks are fired by hand, so the test does not wait for the interval. The arrows start
    // hidden: the first tick shows them and the second hides them again.
    p.Timer1Equation.fireTimer();
    for (forms::Line& l : p.Arrow1Eqn)
        EXPECT_TRUE(l.Visible());
    p.Timer1Equation.fireTimer();
    EXPECT_FALSE(anyVisible(p.Arrow1Eqn));
}

TEST_F(EqnQuizIntro, EachExplanationStepHandsTheBlinkingOnToTheNextArrows)
{
    frmEqnQuizIntro& p = intro();
    struct Group { Timer* timer; ControlArray<forms::Line>* arrows; };
    // The position in this list is the step at which the group blinks: Timer1Equation at step 0,
    // up to Timer5FirstNumber at step 4.
    const Group groups[] = {{&p.Timer1Equation, &p.Arrow1Eqn}, {&p.Timer2RPHeading, &p.Arrow2RPHeading},
                            {&p.Timer3Green, &p.Arrow3Green}, {&p.Timer4Red, &p.Arrow4Red},
                            {&p.Timer5FirstNumber, &p.Arrow5FirstNumber}};
    const char* firstLines[] = {"and a table showing the", "A GREEN box indicates that", "and a RED box indicates that",
                                "The number in front of", ""};
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        // Without this tick the arrows would still be hidden from the start, and the check after
        // the click could not tell whether the step hides them.
        groups[step - 1].timer->fireTimer(); // arrows of the step before, shown
        click(p.cmdContinue);
        EXPECT_EQ(p.StepCount, step);
        EXPECT_EQ(ruleLines()[0], QString::fromUtf8(firstLines[step - 1]));
        EXPECT_FALSE(groups[step - 1].timer->isRunning());
        EXPECT_FALSE(anyVisible(*groups[step - 1].arrows));
        for (int g = 0; g < 5; ++g) {
            if (g != step - 1) {
                // Only the group of the new step may run. At step 5 no g equals step, so all the
                // timers must have stopped.
                EXPECT_EQ(groups[g].timer->isRunning(), g == step) << g;
            }
        }
        EXPECT_EQ(mg().BackColor(), kHighlight);
    }
}

TEST_F(EqnQuizIntro, TheWalkBalancesTheEquationAndReturnsToTheEntryPage)
{
    frmEqnQuizIntro& p = intro();
    // Step 7 is as far as Continue leads. From here the student must use the keys, so Continue is
    // disabled and the focus goes to Mg.
    continueTo(7);
    EXPECT_EQ(ruleLines()[0], QStringLiteral("Use the right arrow key"));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_TRUE(mg().hasFocus());

    key(mg(), Qt::Key_Right);
    EXPECT_TRUE(o2().hasFocus());
    // Arriving at O2 is not enough; the step rises once the highlight reaches MgO.
    EXPECT_EQ(p.StepCount, 7);
    key(o2(), Qt::Key_Right);
    EXPECT_TRUE(mgo().hasFocus());
    EXPECT_EQ(p.StepCount, 8);
    EXPECT_EQ(mgo().BackColor(), kHighlight);
    EXPECT_EQ(mg().BackColor(), equations::kCoefficientIdle);
    EXPECT_EQ(o2().BackColor(), equations::kCoefficientIdle);

    // A 3 changes the table but is not what was asked.
    QTest::keyClick(mgo().widget(), '3');
    EXPECT_EQ(p.StepCount, 8);
    EXPECT_EQ(p.lblPNum[2].Caption(), QStringLiteral("3"));
    // The 2 replaces the 3. Two MgO give Mg 1 | 2 and O 2 | 2, so the lights change places
    // compared with the opening equation.
    QTest::keyClick(mgo().widget(), '2');
    EXPECT_EQ(p.StepCount, 9);
    EXPECT_EQ(p.lblPNum[1].Caption(), QStringLiteral("2"));
    EXPECT_EQ(p.Shape1[1].FillColor(), 0x0000FFu); // Mg 1 | 2
    EXPECT_EQ(p.Shape1[2].FillColor(), 0x00FF00u); // O 2 | 2
    EXPECT_TRUE(p.cmdContinue.hasFocus());
    EXPECT_EQ(mgo().BackColor(), kHighlight); // MgO keeps its highlight

    click(p.cmdContinue);
    EXPECT_EQ(p.StepCount, 10);
    EXPECT_TRUE(mgo().hasFocus());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // The arrows last seen at step 4 blink again, this time until Mg is clicked.
    EXPECT_TRUE(p.Timer5FirstNumber.isRunning());
    // A click on the wrong button is allowed but does not advance the walk.
    click(o2());
    EXPECT_EQ(p.StepCount, 10);
    click(mg());
    EXPECT_EQ(p.StepCount, 11);
    EXPECT_FALSE(p.Timer5FirstNumber.isRunning());
    EXPECT_FALSE(anyVisible(p.Arrow5FirstNumber));

    // 2 Mg + O2 -> 2 MgO gives 2 | 2 in both rows, and the coefficients 2, 1, 2 have no common
    // factor.
    QTest::keyClick(mg().widget(), '2');
    EXPECT_EQ(p.StepCount, 12);
    EXPECT_TRUE(p.PageBalanced);
    EXPECT_EQ(ruleLines(), (QStringList{"CONGRATULATIONS", "", "You have successfully balanced", "this equation!"}));
    // Unlike on the quiz page, the praise label stays hidden here; the rule box carries the
    // congratulations.
    EXPECT_FALSE(p.lblPraise.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.cmdContinue.hasFocus());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(p.cmdRNum[i].Enabled());
        EXPECT_FALSE(p.cmdPNum[i].Enabled());
    }

    click(p.cmdContinue);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmEqnQuizIntroChoice3"));
}

TEST_F(EqnQuizIntro, DigitsOutOfTurnBeepAndChangeNothing)
{
    frmEqnQuizIntro& p = intro();
    // Types a 2 on each button and compares the step, the caption and all four counts with those
    // from just before. The walk itself asks for a 2, on MgO at step 8 and on Mg at step 11, so a
    // refusal comes from the step or the button and not from the digit.
    auto tryAll = [&](const char* when, std::vector<CommandButton*> buttons) {
        SCOPED_TRACE(when);
        for (CommandButton* b : buttons) {
            const int step = p.StepCount;
            const QString caption = b->Caption();
            // The counts are joined into one string, which for the opening equation is "1121".
            const QString counts = p.lblRNum[1].Caption() + p.lblPNum[1].Caption() + p.lblRNum[2].Caption() +
                                   p.lblPNum[2].Caption();
            beeps = 0;
            QTest::keyClick(b->widget(), '2');
            EXPECT_EQ(beeps, 1);
            EXPECT_EQ(p.StepCount, step);
            EXPECT_EQ(b->Caption(), caption);
            EXPECT_EQ(p.lblRNum[1].Caption() + p.lblPNum[1].Caption() + p.lblRNum[2].Caption() +
                          p.lblPNum[2].Caption(),
                      counts);
        }
    };
    // Balancing out of turn (2 on Mg early, then 2 on MgO) cannot happen.
    for (int step = 0; step <= 7; ++step) {
        // Each pass moves on by at most one click, so every step from 0 to 7 is tried.
        continueTo(step);
        tryAll("explanation", {&mg(), &o2(), &mgo()});
    }
    key(mg(), Qt::Key_Right);
    key(o2(), Qt::Key_Right);
    ASSERT_EQ(p.StepCount, 8);
    // MgO is left out because a 2 on it is the right answer at this step and would move the walk
    // on.
    tryAll("step 8", {&mg(), &o2()});
    QTest::keyClick(mgo().widget(), '2');
    ASSERT_EQ(p.StepCount, 9);
    tryAll("step 9", {&mg(), &o2(), &mgo()});
    click(p.cmdContinue);
    tryAll("step 10", {&mg(), &o2(), &mgo()});
    click(mg());
    ASSERT_EQ(p.StepCount, 11);
    // Now Mg is the button that takes digits, so it is the one left out.
    tryAll("step 11", {&o2(), &mgo()});

    // At step 11 only the digit that balances the equation moves on.
    QTest::keyClick(mg().widget(), '5');
    EXPECT_EQ(p.StepCount, 11);
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_FALSE(p.PageBalanced);
    beeps = 0;
    QTest::keyClick(mg().widget(), 'x');
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(mg().widget(), '2');
    EXPECT_EQ(p.StepCount, 12);
    EXPECT_TRUE(p.PageBalanced);
}

TEST_F(EqnQuizIntro, QuitAtAnyStepReturnsToTheEntryPage)
{
    // These steps cover the explanations, the wait for the arrow keys, and the typing on both
    // sides of the second Continue.
    for (int step : {0, 4, 7, 8, 10}) {
        SCOPED_TRACE(step);
        Pages::unloadAll();
        // The kept pointer belongs to the page just unloaded; clearing it makes intro() open a new
        // one.
        page_ = nullptr;
        frmEqnQuizIntro& p = intro();
        // Continue is disabled at step 7, so the later steps are reached the way the walk does it:
        // two arrow keys for step 8, then a 2 on MgO and Continue for step 10.
        if (step >= 8) {
            continueTo(7);
            key(mg(), Qt::Key_Right);
            key(o2(), Qt::Key_Right);
        }
        if (step >= 10) {
            QTest::keyClick(mgo().widget(), '2');
            click(p.cmdContinue);
        }
        // For 8 and 10 the page is already there and this does nothing.
        continueTo(step);
        ASSERT_EQ(p.StepCount, step);
        // A QPointer turns null when its object is destroyed, so the check at the end shows that
        // the page was deleted and not merely hidden.
        QPointer<Form> gone(&p);
        click(p.cmdQuit);
        settle();
        EXPECT_EQ(currentName(), QStringLiteral("frmEqnQuizIntroChoice3"));
        EXPECT_TRUE(gone.isNull());
    }
}

// ---- The rule box ------------------------------------------------------------

namespace {

// A bare page with just the controls the rule box functions work on. The members are built before
// the constructor's body runs, so DesignRuleBox can already place them there.
class RulePage : public Form {
public:
    RulePage() : Form(QStringLiteral("RulePage"))
    {
        DesignRuleBox(shpRuleRect, shpRuleBord, lblRule, 1000, 2000);
    }
    forms::Shape shpRuleRect{this, "shpRuleRect"};
    forms::Shape shpRuleBord{this, "shpRuleBord"};
    forms::ControlArray<forms::Label> lblRule{this, "lblRule"};
};

} // namespace

TEST_F(EqnQuizIntro, TheRuleBoxSetsItsTextsApartFromShowingThem)
{
    auto* page = new RulePage;
    RulePage& p = *page;
    // The box is designed at 1000, 2000. The border lies 120 further in, at 1120, and the texts
    // another 120 to the right, at 1240. The texts start at 2120 and stand 600 apart, so the
    // fourth is at 3920.
    EXPECT_DOUBLE_EQ(p.shpRuleBord.Left(), 1120);
    EXPECT_DOUBLE_EQ(p.shpRuleBord.Width(), 7815);
    EXPECT_DOUBLE_EQ(p.lblRule[0].Left(), 1240);
    EXPECT_DOUBLE_EQ(p.lblRule[3].Top(), 2120 + 3 * 600);

    // Setting the texts must not show the box; that is left to ShowRuleBox.
    SetRuleText(p, QStringLiteral("RULE 1"), QStringLiteral("a"), QStringLiteral("b"), QString());
    EXPECT_FALSE(p.shpRuleRect.Visible());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(p.lblRule[i].Visible());
    EXPECT_EQ(p.lblRule[0].Caption(), QStringLiteral("RULE 1"));

    ShowRuleBox(p);
    EXPECT_TRUE(p.shpRuleRect.Visible());
    EXPECT_TRUE(p.shpRuleBord.Visible());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(p.lblRule[i].Visible());
    // An empty line is shown like the others, only with no text.
    EXPECT_EQ(p.lblRule[3].Caption(), QString());

    // On a box already showing, new texts replace all four lines and leave their visibility alone,
    // so the first label is now blank but still visible.
    SetRuleText(p, QString(), QString(), QString(), QStringLiteral("d"));
    EXPECT_TRUE(p.lblRule[0].Visible());
    EXPECT_EQ(p.lblRule[0].Caption(), QString());
    page->Unload();
}
