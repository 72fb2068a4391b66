// Drive tests of the balancing tutorial, pages 6 to 8: the hydrogen chloride
// table with its replay and blinking coefficient, the typed cells of the
// magnesium oxide table, and the balanced equation read in words.
#include "tutorials/balancing/betut_page_test.h"

#include "shell/palette.h"
#include "tutorials/balancing/betut5.h"
#include "tutorials/balancing/betut6.h"
#include "tutorials/balancing/betut7.h"
#include "tutorials/balancing/betut8.h"

using namespace forms;
using namespace palette;

namespace {

// Walks pages 6 to 8, and the way back to page 5, through their steps with typed counts, answer
// buttons and hand-fired timers. Pages 6 and 7 take two kinds of input: the guess box is judged on
// Enter, while a table cell is judged at each key. Timers are driven with fireTimer, so each
// tick's effect is checked without waiting out the interval. A shared walk brings page 6 to its
// molecule question, from which two tests go on in different directions. Pieces drawn on a page
// are checked by pixel counts, its labels and boxes by their properties.
class BETutPages2 : public BETutTest {
protected:
    // Page 6 up to its molecule question, every count answered right.
    frmBETut6& page6AtMolecules()
    {
        auto& p = open<frmBETut6>(QStringLiteral("frmBETut6"));
        // Five Continues bring the page to its first count; each right answer then needs one more
        // to reach the next question.
        steps(p, 5);
        // Two hydrogens and two chlorines on the left, one of each on the right: H2 + Cl2 against
        // a single HCl.
        for (const char* c : {"2", "2", "1", "1"}) {
            answer(p.txtNumberGuess, QString::fromLatin1(c));
            next(p);
        }
        // Button 1 is "no", the right answer while 2 stands against 1.
        click(p.CmdAnswer[1]);
        settle();
        steps(p, 5);
        return p;
    }
};

} // namespace

TEST_F(BETutPages2, Page5IsDrawnAfreshWhenComingBackFromPage6)
{
    auto& p5 = open<frmBETut5>(QStringLiteral("frmBETut5"));
    steps(p5, 3);
    ASSERT_EQ(currentName(), QStringLiteral("frmBETut6"));
    click(dynamic_cast<SteppedPage&>(*current()).cmdGoBack);
    settle();
    // Fetched anew, since p5 was left behind when page 6 came up.
    auto& again = dynamic_cast<frmBETut5&>(*current());
    EXPECT_EQ(again.StepCount, 0);
    EXPECT_GT(pixelsOf(again, again.shpH1[0], White), 1000);
    // The chlorine drawn on the first visit must not show through: only the opening hydrogen
    // belongs to step 0.
    EXPECT_EQ(pixelsOf(again, again.shpCl1[0], Green), 0);
}

TEST_F(BETutPages2, Page6CountsTheUnbalancedEquationWithCluesAndKeys)
{
    auto& p = open<frmBETut6>(QStringLiteral("frmBETut6"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_FALSE(p.Label6[1].Visible());
    steps(p, 3);
    EXPECT_TRUE(p.Label2[2].Visible());
    next(p);
    EXPECT_FALSE(p.Label2[0].Visible());
    next(p);
    EXPECT_TRUE(p.lblRPHeading[1].Visible());
    const char* clues[] = {"2 hydrogen atoms.", "2 chlorine atoms.", "hydrogen atom", "chlorine atom"};
    const char* counts[] = {"2", "2", "1", "1"};
    for (int i = 0; i < 4; ++i) {
        // "02" is wrong for all four questions, even the first two, whose right answer is "2": the
        // text must match exactly.
        answer(p.txtNumberGuess, QStringLiteral("02"));
        EXPECT_TRUE(helpSays(QString::fromLatin1(clues[i]))) << i;
        closeHelp();
        EXPECT_FALSE(p.lblRPTnumber[i].Visible());
        answer(p.txtNumberGuess, QString::fromLatin1(counts[i]));
        EXPECT_TRUE(p.lblRPTnumber[i].Visible()) << i;
        next(p);
    }
    ASSERT_EQ(p.StepCount, frmBETut6::kBalanced);
    EXPECT_EQ(p.Label3[1].Caption(), QStringLiteral("balanced"));
    EXPECT_EQ(p.Label3[1].ForeColor(), Green);
    // "Y" gives the clue, "N" is right and dims "yes".
    key(p.CmdAnswer[0], Qt::Key_Y);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("each type of atom")));
    closeHelp();
    // The focus is set by hand, so the key press does not depend on where it went when the help
    // box closed.
    p.CmdAnswer[0].SetFocus();
    key(p.CmdAnswer[0], Qt::Key_N);
    settle();
    // Here "no" is right, so it is "yes" that dims, the reverse of page 4.
    EXPECT_EQ(p.CmdAnswer[0].BackColor(), Colour(0x00A0A0));
    EXPECT_EQ(p.CmdAnswer[1].BackColor(), Yellow);
    EXPECT_TRUE(p.cmdContinue.Enabled());
}

TEST_F(BETutPages2, Page6ReplaysTheMoleculesOnlyAfterTheFirstWrongCount)
{
    frmBETut6& p = page6AtMolecules();
    ASSERT_EQ(p.StepCount, frmBETut6::kMolecules);
    // Both molecules are drawn before the question is answered, so the replay below has something
    // to clear.
    EXPECT_GT(pixelsOf(p, p.shpH2[1], White), 300);
    EXPECT_EQ(p.Label3[2].Caption(), QStringLiteral("chloride"));
    EXPECT_NEAR(p.Label3[0].Left(), p.Shape1.Left(), 1);
    // Molecules, not ions: the pieces fit, but carry no charge.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(chemtext::printedCharge(p.ProductH[i]).empty() && chemtext::printedCharge(p.ProductCl[i]).empty());

    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("NO !!")));
    EXPECT_TRUE(p.TimerHClAppear.isRunning());
    // The replay takes four ticks: the first clears the molecules, the second draws the first one,
    // the third draws the second, and the fourth stops the timer.
    p.TimerHClAppear.fireTimer();
    EXPECT_EQ(pixelsOf(p, p.shpH2[0], White), 0);
    p.TimerHClAppear.fireTimer();
    EXPECT_GT(pixelsOf(p, p.shpH2[0], White), 300);
    // Only one molecule may be back after the second tick; the student is meant to count them as
    // they appear.
    EXPECT_EQ(pixelsOf(p, p.shpH2[1], White), 0);
    p.TimerHClAppear.fireTimer();
    EXPECT_GT(pixelsOf(p, p.shpH2[1], White), 300);
    p.TimerHClAppear.fireTimer();
    EXPECT_FALSE(p.TimerHClAppear.isRunning());
    closeHelp();

    // A second wrong answer only shows the clue: the timer's first tick
    // stops it and the molecules stay.
    answer(p.txtNumberGuess, QStringLiteral("3"));
    EXPECT_TRUE(helpSays(QStringLiteral("molecules . . .")));
    ASSERT_TRUE(p.TimerHClAppear.isRunning());
    p.TimerHClAppear.fireTimer();
    EXPECT_FALSE(p.TimerHClAppear.isRunning());
    EXPECT_GT(pixelsOf(p, p.shpH2[1], White), 300);
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.cmdContinue.Enabled());
}

TEST_F(BETutPages2, Page6BlinksTheTwoBeforeHClThenCountsAgainAndIsBalanced)
{
    frmBETut6& p = page6AtMolecules();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut6::kBlink);
    EXPECT_EQ(p.Label3[1].ForeColor(), Yellow);
    // The old product count is wiped here, because the new coefficient makes it out of date; it is
    // asked for again below.
    EXPECT_EQ(p.lblRPTnumber[2].Caption(), QString());
    ASSERT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 200);
    // Ticks alternate, shown then hidden. Two of them leave the 2 hidden, the phase the next check
    // needs.
    p.Timer1.fireTimer();
    EXPECT_TRUE(p.Label6[1].Visible());
    p.Timer1.fireTimer();
    EXPECT_FALSE(p.Label6[1].Visible());
    // Stopped on an invisible phase, the 2 is still left shown.
    next(p);
    EXPECT_FALSE(p.Timer1.isRunning());
    EXPECT_TRUE(p.Label6[1].Visible());
    EXPECT_EQ(p.Label3[7].Caption(), QStringLiteral("molecules are produced."));

    next(p);
    ASSERT_EQ(p.StepCount, frmBETut6::kHydrogenNow);
    // 1 was the right hydrogen count earlier on this page. With a 2 before HCl it is wrong, and 2
    // is right.
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("hydrogen atom.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_EQ(p.lblRPTnumber[2].Caption(), QStringLiteral("2"));
    next(p);
    EXPECT_TRUE(p.lblPraise.Visible());
    answer(p.txtNumberGuess, QStringLiteral("4"));
    EXPECT_TRUE(helpSays(QStringLiteral("chlorine atom.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_EQ(p.lblRPTnumber[3].Caption(), QStringLiteral("2"));
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut6::kBalancedNow);
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    // The drawn molecules are gone by the time the balance question is asked again.
    EXPECT_EQ(pixelsOf(p, p.shpH2[0], White), 0);
    EXPECT_EQ(p.Label3[0].Caption(), QStringLiteral("Is this equation balanced now?"));
    // The same two buttons as before, but "no" is now the wrong one and must give the clue.
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("each type of atom")));
    closeHelp();
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_EQ(p.CmdAnswer[1].BackColor(), Colour(0x00A0A0));
    next(p);
    EXPECT_TRUE(helpSays(QStringLiteral("reactants or products.")));
    closeHelp();
    next(p);
    EXPECT_EQ(currentName(), following(6));
}

TEST_F(BETutPages2, Page7CellsEraseNonNumbersFlashWrongNumbersAndGiveTheClueFromTheFourth)
{
    auto& p = open<frmBETut7>(QStringLiteral("frmBETut7"));
    EXPECT_TRUE(p.Label4.Visible());
    EXPECT_GT(pixelsOf(p, p.shpMgR[0], Magenta), 300);
    steps(p, 3);
    ASSERT_EQ(p.StepCount, frmBETut7::kFirstCell);
    TextBox& cell = p.txtRPTnumber[0];
    ASSERT_TRUE(cell.Visible() && cell.hasFocus());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.shpRPT1.Visible() && p.lblRPTSymbol[3].Visible());

    // A letter is erased at once: it neither counts as a try nor starts the flash.
    type(cell, QStringLiteral("a"));
    EXPECT_EQ(cell.Text(), QString());
    EXPECT_EQ(p.cells.tries(), 0);
    EXPECT_FALSE(p.timerFlashNumber[0].isRunning());

    // No Enter is pressed: a cell judges its text at every key. A wrong number stays to be seen
    // and costs one try.
    type(cell, QStringLiteral("3"));
    EXPECT_EQ(cell.Text(), QStringLiteral("3"));
    EXPECT_EQ(p.cells.tries(), 1);
    ASSERT_TRUE(p.timerFlashNumber[0].isRunning());
    // The first tick leaves the number standing; only the second would empty the cell.
    p.timerFlashNumber[0].fireTimer();
    EXPECT_EQ(cell.Text(), QStringLiteral("3"));
    // A digit typed before the second tick joins the wrong one.
    type(cell, QStringLiteral("2"));
    EXPECT_EQ(cell.Text(), QStringLiteral("32"));
    EXPECT_EQ(p.cells.tries(), 2);
    // The extra digit started the flash over: one tick had already passed, yet two more are needed
    // before the cell is emptied.
    p.timerFlashNumber[0].fireTimer();
    EXPECT_EQ(cell.Text(), QStringLiteral("32"));
    p.timerFlashNumber[0].fireTimer();
    EXPECT_EQ(cell.Text(), QString());
    EXPECT_FALSE(p.timerFlashNumber[0].isRunning());
    // The page emptying the cell counted nothing.
    EXPECT_EQ(p.cells.tries(), 2);

    // "0" is the third wrong try. The "1" typed after it joins it, and the text as a whole is the
    // fourth, although "1" alone would be right. The fourth try is the one that opens the clue.
    type(cell, QStringLiteral("0"));
    type(cell, QStringLiteral("1"));
    EXPECT_EQ(p.cells.tries(), 4);
    EXPECT_TRUE(helpSays(QStringLiteral("magnesium atom")));
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_EQ(HelpBox()->FontSize(), 30);
    closeHelp();
    // The flash goes on after the clue is closed, and its two ticks empty the cell, so that the
    // next "1" stands alone.
    p.timerFlashNumber[0].fireTimer();
    p.timerFlashNumber[0].fireTimer();
    EXPECT_EQ(cell.Text(), QString());
    cell.SetFocus();
    EXPECT_FALSE(p.cmdContinue.Enabled());
    type(cell, QStringLiteral("1"));
    EXPECT_FALSE(cell.Visible());
    EXPECT_TRUE(p.lblRPTnumber[0].Visible());
    EXPECT_EQ(p.lblRPTnumber[0].Caption(), QStringLiteral("1"));
    EXPECT_EQ(p.StepCount, 4);
    // A right number moves the step on without Continue and puts the focus in the next cell, with
    // the tries counted from 0 again.
    EXPECT_TRUE(p.txtRPTnumber[1].hasFocus());
    EXPECT_EQ(p.cells.tries(), 0);
}

TEST_F(BETutPages2, Page7SkipStillWorksWhileACellHasTheFocus)
{
    auto& p = open<frmBETut7>(QStringLiteral("frmBETut7"));
    steps(p, 3);
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // Continue is disabled at an open cell, but the skip button must stay usable, or a student who
    // cannot fill it would be stuck.
    click(p.cmdGoFast);
    settle();
    EXPECT_EQ(currentName(), following(7));
}

TEST_F(BETutPages2, Page7FindsTheTwosUntilTheEquationIsBalanced)
{
    auto& p = open<frmBETut7>(QStringLiteral("frmBETut7"));
    steps(p, 3);
    // Each right entry raises StepCount by one, so StepCount - kFirstCell is always the open cell:
    // at step 4 it is cell 1.
    for (const char* c : {"1", "2", "1"})
        type(p.txtRPTnumber[p.StepCount - frmBETut7::kFirstCell], QString::fromLatin1(c));
    EXPECT_EQ(p.shpRPT1.FillColor(), Green);
    type(p.txtRPTnumber[3], QStringLiteral("1"));
    ASSERT_EQ(p.StepCount, 7);
    // Two oxygens on the left against one on the right, so the second row is red, while magnesium,
    // 1 against 1, is green.
    EXPECT_EQ(p.shpRPT2.FillColor(), Red);
    EXPECT_TRUE(p.cmdContinue.Enabled());
    // A blink tick before any step has named its row box does nothing.
    EXPECT_EQ(p.FlashShape, nullptr);
    p.TimerFlashBox_Timer();
    next(p);
    ASSERT_EQ(p.FlashShape, &p.shpRPT1);
    // Five ticks alternate and end on shown, so the row box is left in view when the timer stops.
    const bool shown[] = {true, false, true, false, true};
    for (bool s : shown) {
        p.TimerFlashBox.fireTimer();
        EXPECT_EQ(p.shpRPT1.Visible(), s);
    }
    EXPECT_FALSE(p.TimerFlashBox.isRunning());
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral("green "));
    next(p);
    EXPECT_EQ(p.FlashShape, &p.shpRPT2);
    EXPECT_EQ(p.Label2[5].Caption(), QStringLiteral("atoms are NOT balanced. "));
    EXPECT_EQ(p.Label2[4].ForeColor(), Magenta);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut7::kBeforeMgO);
    EXPECT_TRUE(p.shpRPT2.Visible());
    answer(p.txtNumberGuess, QStringLiteral("3"));
    EXPECT_TRUE(helpSays(QStringLiteral("two oxygens.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.Label7.Visible());
    EXPECT_GT(pixelsOf(p, p.shpMgP[1], Magenta), 100);
    // A new coefficient makes the product counts stale: they are emptied and both lights go grey
    // until the cells are filled again.
    EXPECT_EQ(p.shpRPT1.FillColor(), LightGrey);
    EXPECT_EQ(p.shpRPT2.FillColor(), LightGrey);
    EXPECT_EQ(p.lblRPTnumber[2].Caption(), QString());
    EXPECT_EQ(p.lblRPTnumber[3].Caption(), QString());
    next(p);
    EXPECT_TRUE(p.txtRPTnumber[2].Visible() && p.txtRPTnumber[2].Enabled());
    EXPECT_EQ(p.txtRPTnumber[2].Text(), QString());
    type(p.txtRPTnumber[2], QStringLiteral("2"));
    EXPECT_EQ(p.lblRPTnumber[2].Caption(), QStringLiteral("2"));
    // Magnesium is now 1 against 2 and turns red; oxygen, 2 against 2, turns green just below. The
    // coefficient before Mg then mends the first row.
    EXPECT_EQ(p.shpRPT1.FillColor(), Red);
    type(p.txtRPTnumber[3], QStringLiteral("2"));
    EXPECT_EQ(p.shpRPT2.FillColor(), Green);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut7::kBeforeMg);
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("two magnesiums.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.Label8.Visible());
    EXPECT_EQ(p.lblRPTnumber[0].Caption(), QString());
    next(p);
    type(p.txtRPTnumber[0], QStringLiteral("2"));
    EXPECT_EQ(p.shpRPT1.FillColor(), Green);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut7::kCongratulations);
    // Every piece drawn stays through any repaint: the page keeps its drawing.
    EXPECT_TRUE(p.AutoRedraw());
    p.repaint();
    EXPECT_GT(pixelsOf(p, p.shpMgR[0], Magenta), 100);
    EXPECT_FALSE(p.Label2[0].Visible());
    EXPECT_TRUE(p.Label2[6].Visible());
    ASSERT_TRUE(p.Timer1.isRunning());
    RandomizeWith(3);
    p.Timer1.fireTimer();
    const Colour rainbow[] = {Magenta, Red, Blue, Green, Yellow, White};
    // The test does not fix which colours a tick uses, so the pixels of all six are added up.
    // Label2[0] is hidden, so what is counted in its place is not the label's own text.
    int painted = 0;
    for (Colour c : rainbow)
        painted += pixelsOf(p, p.Label2[0], c);
    EXPECT_GT(painted, 100);
    next(p);
    EXPECT_EQ(currentName(), following(7));
}

TEST_F(BETutPages2, Page8ReadsTheBalancedEquationWhileTheAtomsAreDrawn)
{
    auto& p = open<frmBETut8>(QStringLiteral("frmBETut8"));
    for (Label* l : {&p.Label8, &p.Label4, &p.Label5[1], &p.Label7, &p.Label6})
        EXPECT_TRUE(l->Visible());
    EXPECT_GT(p.Label5[1].Top(), p.Label5[0].Top());
    EXPECT_FALSE(p.Label2[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label2[6].Visible());
    EXPECT_FALSE(p.Label2[7].Visible());
    next(p);
    EXPECT_TRUE(p.Label2[12].Visible());
    EXPECT_GT(pixelsOf(p, p.shpMgR[1], Magenta), 300);
    // The strip of the lone magnesium atoms, 33 by 65 pixels; the same place is checked for 0
    // after the next step.
    EXPECT_GT(pixelsIn(p, placeOn(p, 8300, 5430, 500, 975), Magenta), 300);
    // beeps is a running count, so only its growth over the next step is checked.
    const int beepsBefore = beeps;
    next(p);
    EXPECT_EQ(beeps, beepsBefore + 1);
    EXPECT_TRUE(p.Label2[17].Visible());
    EXPECT_EQ(p.Label2[16].Caption(), QStringLiteral("oxides "));
    // The lone magnesium atoms are cleared; the oxides are drawn.
    EXPECT_EQ(pixelsIn(p, placeOn(p, 8300, 5430, 500, 975), Magenta), 0);
    EXPECT_GT(pixelsOf(p, p.shpOP[1], Red), 300);
    next(p);
    EXPECT_EQ(currentName(), following(8));
}
