// Drive tests of the balancing tutorial, pages 9 to 14 and 17: the counting
// rules with their typed questions and clues, the hints, and the example ions
// written with their subscripts and charges.
#include "tutorials/balancing/betut_page_test.h"

#include "shell/palette.h"
#include "tutorials/balancing/betut10.h"
#include "tutorials/balancing/betut11.h"
#include "tutorials/balancing/betut12.h"
#include "tutorials/balancing/betut13.h"
#include "tutorials/balancing/betut14.h"
#include "tutorials/balancing/betut15.h"
#include "tutorials/balancing/betut16.h"
#include "tutorials/balancing/betut17.h"
#include "tutorials/balancing/betut9.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using betut::span;

namespace {
// Checks the rule and hint pages 9 to 14 and 17, and the two full balancing exercises on pages 15
// and 16. The rule pages take typed counts on Enter and recolour one element at a time; the
// exercises fill a table whose cells are judged key by key, with a light for each row. Both
// exercises run the same circle: fill the counts, choose or type a coefficient, see the stale
// counts wiped, fill them again, and end in painted praise. StepCount ties the tests to the pages
// and is asserted before step-dependent input. A last test measures the picture that both
// exercises place in their table.
class BETutPages3 : public BETutTest {
protected:
    // Every label of the row stands end to end, left to right.
    static void expectEndToEnd(const std::vector<Label*>& row)
    {
        // Starts at the second label, since each is measured against the one before it; a row of
        // one has nothing to check. The tolerance is 1 twip: a label at 100 that is 50 wide wants
        // its neighbour at 149 to 151.
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_NEAR(row[i]->Left(), row[i - 1]->Left() + row[i - 1]->Width(), 1)
                << row[i]->Caption().toStdString();
    }
};
} // namespace

TEST_F(BETutPages3, Pages9And13AnnounceWhatFollowsInOneStep)
{
    for (int n : {9, 13}) {
        // Both pages are opened through their common base and the label is looked up by name, so
        // one loop serves two classes.
        auto& p = open<SteppedPage>(QStringLiteral("frmBETut%1").arg(n));
        auto& label = p.label(QStringLiteral("Label1"));
        EXPECT_TRUE(label.Visible());
        EXPECT_TRUE(label.Caption().endsWith(QStringLiteral(". . ."))) << n;
        // The text must wrap to at least two lines instead of running off in one.
        EXPECT_GE(label.layoutLines().size(), 2) << n;
        next(p);
        EXPECT_EQ(currentName(), following(n));
    }
}

TEST_F(BETutPages3, Page10MultipliesInsideTheBracketsTwoDigitsAtMost)
{
    auto& p = open<frmBETut10>(QStringLiteral("frmBETut10"));
    EXPECT_TRUE(p.Label1[0].Visible());
    next(p);
    // The order is the reading order, not the index order: label 6 stands between 3 and 4, lowered
    // as a subscript.
    expectEndToEnd({&p.Label1[1], &p.Label1[2], &p.Label1[3], &p.Label1[6], &p.Label1[4], &p.Label1[5]});
    EXPECT_GT(p.Label1[6].Top(), p.Label1[3].Top());
    next(p);
    EXPECT_EQ(p.Label1[3].ForeColor(), Green);
    EXPECT_EQ(p.Label1[6].ForeColor(), Green);
    next(p);
    EXPECT_EQ(p.Label1[5].ForeColor(), Yellow);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut10::kNitrogen);
    expectEndToEnd(span(p.Label2, 9, 15));
    // The formula stands clear of the number box.
    EXPECT_LT(p.Label2[15].Left() + p.Label2[15].Width(), p.txtNumberGuess.Left());
    // 1 counts the nitrogen inside the brackets but not the 2 that multiplies them.
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("nitrogen atom.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.lblPraise.Visible());
    next(p);
    EXPECT_EQ(p.Label2[7].Caption(), QStringLiteral("oxygen "));
    EXPECT_EQ(p.Label2[11].ForeColor(), Red);
    EXPECT_EQ(p.Label2[10].ForeColor(), Cyan);
    // Letters are dropped, a third digit too.
    p.txtNumberGuess.SetFocus();
    // The a and x are dropped and "06" is left; the 7 would be a third digit and is dropped as
    // well.
    type(p.txtNumberGuess, QStringLiteral("a0x6"));
    type(p.txtNumberGuess, QStringLiteral("7"));
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("06"));
    key(p.txtNumberGuess, Qt::Key_Return);
    settle();
    // "06" is refused although its value is right, because the text is compared; "6" is accepted
    // below. That is 3 oxygens in a group times 2 groups.
    EXPECT_TRUE(helpSays(QStringLiteral("three")));
    EXPECT_TRUE(helpSays(QStringLiteral("oxygen atoms.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("6"));
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_EQ(currentName(), following(10));
}

TEST_F(BETutPages3, Page11KeepsTheCoefficientInPlaceAndGivesChemistryClues)
{
    auto& p = open<frmBETut11>(QStringLiteral("frmBETut11"));
    EXPECT_TRUE(p.Label2[1].Visible() && p.Label1[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label1[5].Visible());
    // Kept from before the questions, so that the later steps can prove the coefficient does not
    // move while the formula beside it is laid out again.
    const double coefficient = p.Label2[16].Left();
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut11::kZinc);
    EXPECT_DOUBLE_EQ(p.Label2[16].Left(), coefficient);
    EXPECT_TRUE(p.Label2[16].Visible());
    expectEndToEnd(span(p.Label2, 9, 15));
    EXPECT_GE(p.Label2[9].Left(), coefficient + p.Label2[16].Width() - 1);
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("zinc atom.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    next(p);
    // The formula is cut into labels differently for each question, so that the element asked
    // about can have its own colour: here "Zn(" is one piece and "N" the next.
    EXPECT_EQ(p.Label2[9].Caption(), QStringLiteral("Zn("));
    EXPECT_EQ(p.Label2[10].Caption(), QStringLiteral("N"));
    EXPECT_EQ(p.Label2[10].ForeColor(), BrightBlue);
    EXPECT_EQ(p.Label2[14].ForeColor(), Magenta);
    EXPECT_DOUBLE_EQ(p.Label2[16].Left(), coefficient);
    expectEndToEnd(span(p.Label2, 9, 15));
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(helpSays(QStringLiteral("nitrogen atoms.")));
    closeHelp();
    // Two Zn(NO3)2 hold 2 groups each with one nitrogen: 2 x 2 = 4. The 2 tried first leaves out
    // one of the two factors.
    answer(p.txtNumberGuess, QStringLiteral("4"));
    next(p);
    EXPECT_EQ(p.Label2[7].Caption(), QStringLiteral("oxygen "));
    answer(p.txtNumberGuess, QStringLiteral("21"));
    EXPECT_TRUE(helpSays(QStringLiteral("Zn(NO3)2 groups")));
    EXPECT_TRUE(helpSays(QStringLiteral("three oxygen atoms.")));
    closeHelp();
    // 2 formulas x 2 groups x 3 oxygens = 12.
    answer(p.txtNumberGuess, QStringLiteral("12"));
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_EQ(currentName(), following(11));
}

TEST_F(BETutPages3, Page12BlinksTheOxygensAndAddsThemUp)
{
    auto& p = open<frmBETut12>(QStringLiteral("frmBETut12"));
    EXPECT_TRUE(p.Label2[4].Visible());
    EXPECT_FALSE(p.Label2[5].Visible());
    steps(p, 3);
    EXPECT_TRUE(p.Label6[5].Visible() && p.Line1[0].Visible() && p.Line3[1].Visible());
    EXPECT_FALSE(p.Label7[0].Visible());
    expectEndToEnd(span(p.Label4, 0, 3));
    EXPECT_GT(p.Label4[1].Top(), p.Label4[0].Top());
    next(p);
    ASSERT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 300);
    // Both oxygens must change together, red first, then cyan and red by turns.
    for (Colour c : {Red, Cyan, Red}) {
        p.Timer1.fireTimer();
        EXPECT_EQ(p.Label6[1].ForeColor(), c);
        EXPECT_EQ(p.Label6[5].ForeColor(), c);
    }
    next(p);
    EXPECT_FALSE(p.Timer1.isRunning());
    EXPECT_EQ(p.Label6[1].ForeColor(), Red);
    EXPECT_EQ(p.Label6[5].ForeColor(), Red);
    EXPECT_NEAR(p.Label2[12].Left(), p.Shape1.Left(), 1);
    // 2 leaves out the single oxygen of the other molecule; the sum is 2 + 1 = 3.
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(helpSays(QStringLiteral("plus one oxygen in")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("3"));
    next(p);
    EXPECT_TRUE(p.Label7[0].Visible() && p.Label7[2].Visible());
    EXPECT_TRUE(p.Label2[15].Visible());
    EXPECT_FALSE(p.Label2[9].Visible());
    next(p);
    // The third digit is dropped, so "106" becomes "10", which happens to be the right answer. The
    // text is therefore replaced by a wrong 7 before Enter.
    type(p.txtNumberGuess, QStringLiteral("106"));
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("10"));
    p.txtNumberGuess.setText(QStringLiteral("7"));
    key(p.txtNumberGuess, Qt::Key_Return);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("3 CO2 (ie. 6)")));
    closeHelp();
    // The clue gives 6 oxygens for 3 CO2; the other 4 come from the rest of that side.
    answer(p.txtNumberGuess, QStringLiteral("10"));
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_EQ(currentName(), following(12));
}

TEST_F(BETutPages3, Page14SaysTheOrderMatters)
{
    auto& p = open<frmBETut14>(QStringLiteral("frmBETut14"));
    EXPECT_TRUE(p.Label1[3].Visible());
    expectEndToEnd(span(p.Label1, 0, 2));
    EXPECT_EQ(p.Label1[1].ForeColor(), Yellow);
    for (Label* l : {&p.Label2, &p.Label3, &p.Label4}) {
        // Each label must be hidden before its own click and shown after it, so none may appear
        // early or out of turn.
        EXPECT_FALSE(l->Visible());
        next(p);
        EXPECT_TRUE(l->Visible());
    }
    next(p);
    EXPECT_EQ(currentName(), following(14));
}

TEST_F(BETutPages3, Page17WritesTheIonsWithTheirChargesColumnByColumn)
{
    auto& p = open<frmBETut17>(QStringLiteral("frmBETut17"));
    EXPECT_TRUE(p.Label1.Visible() && p.Label2[1].Visible());
    EXPECT_FALSE(p.Label2[2].Visible());
    next(p);
    EXPECT_TRUE(p.Label2[7].Visible());
    EXPECT_FALSE(p.Label2[8].Visible());
    next(p);
    // The phosphate ion: PO, a lowered 4 and its raised charge.
    EXPECT_TRUE(p.Label2[35].Visible());
    for (int i : {16, 17, 18})
        EXPECT_TRUE(p.Label2[i].Visible());
    EXPECT_EQ(p.Label2[18].Caption(), QStringLiteral("3-"));
    EXPECT_GT(p.Label2[17].Top(), p.Label2[16].Top());
    // A charge is raised, so its Top is the smaller one; the lowered 4 before it has the greater.
    EXPECT_LT(p.Label2[18].Top(), p.Label2[16].Top());
    EXPECT_GE(p.Label2[18].Left(), p.Label2[17].Left() + p.Label2[17].Width() - 1);
    next(p);
    EXPECT_TRUE(p.Label2[23].Visible());
    next(p);
    // The note shown beside the phosphate ion goes away again, while the ions written so far stay.
    EXPECT_FALSE(p.Label2[35].Visible());
    EXPECT_TRUE(p.Label2[21].Visible() && p.Label2[13].Visible());
    next(p);
    EXPECT_TRUE(p.Label2[36].Visible() && p.Label2[27].Visible());
    EXPECT_FALSE(p.Label2[28].Visible());
    next(p);
    EXPECT_TRUE(p.Label2[34].Visible());
    EXPECT_EQ(p.Label2[34].Caption(), QStringLiteral("-"));
    next(p);
    EXPECT_EQ(currentName(), following(17));
}

TEST_F(BETutPages3, Page15CellsBeepAndGiveTheClueAt26PointOnTheRightForReactants)
{
    auto& p = open<frmBETut15>(QStringLiteral("frmBETut15"));
    EXPECT_TRUE(p.Label3[0].Visible() && p.Label3[7].Visible());
    expectEndToEnd(span(p.Label3, 0, 3));
    next(p);
    EXPECT_TRUE(p.Label6[2].Visible() && p.Line1[4].Visible());
    EXPECT_FALSE(p.Label8.Visible());
    next(p);
    ASSERT_TRUE(p.tmrNa.isRunning());
    p.tmrNa.fireTimer();
    EXPECT_EQ(p.Label4.ForeColor(), Yellow);
    p.tmrNa.fireTimer();
    EXPECT_EQ(p.Label4.ForeColor(), Cyan);
    // A third tick moves the label off cyan again, so the check after Continue shows that the page
    // restores the colour itself.
    p.tmrNa.fireTimer();
    next(p);
    EXPECT_FALSE(p.tmrNa.isRunning());
    EXPECT_EQ(p.Label4.ForeColor(), Cyan);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut15::kFirstCell);
    EXPECT_TRUE(p.imgBalLast.Visible());
    EXPECT_FALSE(p.imgBalLast.picture().isEmpty());
    TextBox& cell = p.txtRPTnumber[0];
    // Taken before any typing, so that both the silent letter and the one beep for each wrong
    // number can be measured against it.
    const int before = beeps;
    type(cell, QStringLiteral("x"));
    EXPECT_EQ(cell.Text(), QString());
    EXPECT_EQ(beeps, before);
    for (int wrong = 1; wrong <= 4; ++wrong) {
        type(cell, QStringLiteral("3"));
        EXPECT_EQ(beeps, before + wrong);
        EXPECT_EQ(cell.Text(), QStringLiteral("3"));
        // Two ticks empty the cell, so each round types into an empty one; otherwise the digits
        // would join up.
        p.timerFlashNumber[0].fireTimer();
        p.timerFlashNumber[0].fireTimer();
        EXPECT_EQ(cell.Text(), QString());
        // The first three tries must open no help box at all; only the fourth does.
        EXPECT_EQ(HelpBox() != nullptr, wrong == 4) << wrong;
    }
    EXPECT_TRUE(helpSays(QStringLiteral("sodium atom")));
    // The tolerance allows for a font size that is not exactly the one asked for.
    EXPECT_NEAR(HelpBox()->FontSize(), 26, 0.5);
    // On the right-hand side of the page.
    EXPECT_GT(HelpBox()->Left(), p.mapToGlobal(QPoint(p.width() / 2, 0)).x() * 15.0);
    closeHelp();
    cell.SetFocus();
    type(cell, QStringLiteral("1"));
    EXPECT_EQ(p.StepCount, 5);
    EXPECT_TRUE(p.txtRPTnumber[1].hasFocus());
}

TEST_F(BETutPages3, Page15BalancesSodiumLastAndPaintsThePraise)
{
    auto& p = open<frmBETut15>(QStringLiteral("frmBETut15"));
    steps(p, 4);
    // Sodium and oxygen on the left, then on the right: 1, 2, 2, 1. That is 1 against 2 and 2
    // against 1, so both rows are red.
    for (const char* c : {"1", "2", "2", "1"})
        type(p.txtRPTnumber[p.StepCount - frmBETut15::kFirstCell], QString::fromLatin1(c));
    EXPECT_EQ(p.shpRPT1.FillColor(), Red);
    EXPECT_EQ(p.shpRPT2.FillColor(), Red);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut15::kBeforeNa2O);
    EXPECT_EQ(p.Label2[11].Caption(), QStringLiteral("2"));
    EXPECT_GT(p.Label2[11].Top(), p.Label2[3].Top());
    // The lowered 2 is a label of its own, placed where the text of label 3 ends. It is blanked in
    // the next step, whose text has no subscript there.
    EXPECT_NEAR(p.Label2[11].Left(), p.Label2[3].Left() + p.Label2[3].Width(), 1);
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("two.")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.Label7.Visible());
    EXPECT_EQ(p.shpRPT1.FillColor(), LightGrey);
    EXPECT_EQ(p.lblRPTnumber[2].Caption(), QString());
    next(p);
    EXPECT_EQ(p.Label2[11].Caption(), QString());
    // The reopened cell starts empty and wants the new count.
    EXPECT_EQ(p.txtRPTnumber[2].Text(), QString());
    // 2 was the right count before the coefficient. Two Na2O hold 4 sodiums, so it is now wrong
    // and the step stays at 10.
    type(p.txtRPTnumber[2], QStringLiteral("2"));
    EXPECT_EQ(p.StepCount, 10);
    // The cell is emptied by hand, without waiting for the flash; otherwise the 4 would join the 2
    // and read "24".
    p.txtRPTnumber[2].setText(QString());
    type(p.txtRPTnumber[2], QStringLiteral("4"));
    EXPECT_EQ(p.lblRPTnumber[2].Caption(), QStringLiteral("4"));
    type(p.txtRPTnumber[3], QStringLiteral("2"));
    EXPECT_EQ(p.shpRPT2.FillColor(), Green);
    steps(p, 2);
    ASSERT_EQ(p.StepCount, frmBETut15::kBeforeNa);
    // 2 leaves the left side short of the 4 sodiums now on the right, and the clue is expected to
    // say so.
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(helpSays(QStringLiteral("and only one on")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("4"));
    EXPECT_TRUE(p.Label8.Visible());
    next(p);
    type(p.txtRPTnumber[0], QStringLiteral("4"));
    ASSERT_EQ(p.StepCount, frmBETut15::kWellDone);
    EXPECT_EQ(p.shpRPT1.FillColor(), Green);
    EXPECT_EQ(p.Label2[6].Caption(), QStringLiteral("* ! *    Well Done    * ! *"));
    // The label stays hidden because the praise is painted in its place by the timer; the pixels
    // counted below are that painting, whichever of the six colours it uses.
    EXPECT_FALSE(p.Label2[6].Visible());
    EXPECT_TRUE(p.Label2[3].Visible());
    ASSERT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 100);
    RandomizeWith(5);
    p.Timer1.fireTimer();
    int painted = 0;
    for (Colour c : {Magenta, Red, Blue, Green, Yellow, White})
        painted += pixelsOf(p, p.Label2[6], c);
    EXPECT_GT(painted, 100);
    next(p);
    EXPECT_EQ(currentName(), following(15));
}

TEST_F(BETutPages3, Page16CellsEraseWrongEntriesSilentlyAndOfferOnlyTheSensibleChoices)
{
    auto& p = open<frmBETut16>(QStringLiteral("frmBETut16"));
    EXPECT_TRUE(p.Label6[3].Visible());
    EXPECT_FALSE(p.Label9.Visible());
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut16::kSingleAtom);
    EXPECT_TRUE(p.CmdAnswer[2].Visible());
    // The two wrong choices name compounds in their clues; only the third lets the student go on.
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("H2S")));
    closeHelp();
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("SO2")));
    closeHelp();
    click(p.CmdAnswer[2]);
    settle();
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    ASSERT_TRUE(p.tmrS.isRunning());
    p.tmrS.fireTimer();
    EXPECT_EQ(p.Label6[3].ForeColor(), Yellow);
    next(p);
    // Continue leaves the blinking label cyan, although the last tick had turned it yellow.
    EXPECT_EQ(p.Label6[3].ForeColor(), Cyan);
    EXPECT_TRUE(p.shpRPT3.Visible() && p.imgBalLast.Visible() && p.lblRPTSymbol[5].Visible());
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut16::kFirstCell);
    const int before = beeps;
    // Six wrong entries, more than the four that bring the clue on pages 7 and 15. Here each is
    // erased at once, with no timer, no beep and no help box, and the cell stays open.
    for (const char* wrong : {"3", "a", "3", "9", "0", "7"}) {
        type(p.txtRPTnumber[0], QString::fromLatin1(wrong));
        EXPECT_EQ(p.txtRPTnumber[0].Text(), QString()) << wrong;
    }
    EXPECT_EQ(beeps, before);
    EXPECT_EQ(HelpBox(), nullptr);
    EXPECT_EQ(p.StepCount, frmBETut16::kFirstCell);
    // Cells 0 to 2 are the left counts of hydrogen, sulfur and oxygen, cells 3 to 5 the right
    // ones, so row r compares cells r and r + 3. Only hydrogen, 2 against 2, starts green.
    for (const char* c : {"2", "2", "2", "2", "1", "1"})
        type(p.txtRPTnumber[p.StepCount - frmBETut16::kFirstCell], QString::fromLatin1(c));
    EXPECT_EQ(p.shpRPT1.FillColor(), Green);
    EXPECT_EQ(p.shpRPT2.FillColor(), Red);
    EXPECT_EQ(p.shpRPT3.FillColor(), Red);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut16::kBalanceFirst);
    EXPECT_TRUE(p.CmdAnswer[0].Visible() && p.CmdAnswer[1].Visible());
    // Sulfur is not offered yet. Of the two that are, hydrogen is already balanced, so oxygen is
    // the one to choose.
    EXPECT_FALSE(p.CmdAnswer[2].Visible());
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("is already")));
    closeHelp();
    click(p.CmdAnswer[1]);
    settle();
    next(p);
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(helpSays(QStringLiteral("oxygen on the")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.Label7.Visible());
    EXPECT_EQ(p.lblRPTnumber[5].Caption(), QString());
    next(p);
    // Reopened cells start empty.
    EXPECT_EQ(p.txtRPTnumber[3].Text(), QString());
    // A 2 before the water changes two counts at once: hydrogen becomes 4 and oxygen 2. Only these
    // two cells are reopened, so the step goes from cell 3 straight to cell 5.
    type(p.txtRPTnumber[3], QStringLiteral("4"));
    type(p.txtRPTnumber[5], QStringLiteral("2"));
    EXPECT_EQ(p.shpRPT3.FillColor(), Green);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut16::kBalanceNext);
    EXPECT_TRUE(p.CmdAnswer[0].Visible() && p.CmdAnswer[2].Visible());
    // Oxygen is balanced by now and drops out of the choice; picking sulfur before hydrogen gives
    // the clue.
    EXPECT_FALSE(p.CmdAnswer[1].Visible());
    click(p.CmdAnswer[2]);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("sulfur last.")));
    closeHelp();
    click(p.CmdAnswer[0]);
    settle();
    next(p);
    answer(p.txtNumberGuess, QStringLiteral("4"));
    EXPECT_TRUE(helpSays(QStringLiteral("hydrogens on the")));
    closeHelp();
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.Label8.Visible());
    next(p);
    // The 2 before H2S makes 4 hydrogens and, with the one in SO2, 3 sulfurs on the left. Sulfur
    // stays red with 3 against 1.
    type(p.txtRPTnumber[0], QStringLiteral("4"));
    type(p.txtRPTnumber[1], QStringLiteral("3"));
    EXPECT_EQ(p.shpRPT2.FillColor(), Red);
    next(p);
    next(p);
    ASSERT_EQ(p.StepCount, frmBETut16::kBeforeS);
    // Cell 6 is not a count in the table but the last coefficient itself, typed directly before
    // the S it belongs to.
    TextBox& last = p.txtRPTnumber[6];
    EXPECT_TRUE(last.Visible() && last.hasFocus());
    // The cell ends where the symbol begins, so the number reads as part of the equation.
    EXPECT_NEAR(last.Left() + last.Width(), p.Label6[3].Left(), 1);
    EXPECT_LE(last.Left(), p.Label9.Left());
    EXPECT_LE(p.Label2[3].layoutLines().size(), 1);
    type(last, QStringLiteral("2"));
    EXPECT_EQ(last.Text(), QString());
    type(last, QStringLiteral("3"));
    EXPECT_FALSE(last.Visible());
    ASSERT_EQ(p.StepCount, frmBETut16::kWellDone);
    EXPECT_TRUE(p.Label9.Visible());
    // The page writes the last sulfur count itself: 3 S on the right against 3 on the left turns
    // the row green, with no further cell to fill.
    EXPECT_EQ(p.lblRPTnumber[4].Caption(), QStringLiteral("3"));
    EXPECT_EQ(p.shpRPT2.FillColor(), Green);
    EXPECT_TRUE(p.Timer1.isRunning());
    next(p);
    EXPECT_EQ(currentName(), following(16));
}

// The balance-last picture in the middle of the table: its pans keep clear of
// the reactant symbols on its left and the product counts and their cells on
// its right, on both pages that show it.
TEST_F(BETutPages3, TheBalancePictureStandsClearOfTheTable)
{
    // Takes the controls as arguments because the two pages are unrelated classes here. symbol
    // must be a Label, since it is cast without a check.
    auto check = [](Form& page, Image& picture, Control& symbol, Control& count, Control& cell) {
        SCOPED_TRACE(page.Name().toStdString());
        const QRect pic = picture.pixelRect();
        // A failed ASSERT leaves only the lambda, so the other page is still measured. An empty
        // rectangle would intersect nothing and pass the checks below without meaning.
        ASSERT_FALSE(pic.isEmpty());
        constexpr int gap = 3;
        // The picture is widened by the gap on its left and right, so merely standing closer than
        // 3 pixels counts as touching.
        EXPECT_FALSE(pic.adjusted(-gap, 0, gap, 0).intersects(count.pixelRect()));
        EXPECT_FALSE(pic.adjusted(-gap, 0, gap, 0).intersects(cell.pixelRect()));
        // The symbol is centred in a wide label: its text, not its label.
        const auto& l = static_cast<Label&>(symbol);
        // Middle of the label plus half the text: a label at 1000, 600 wide, with 200 of text,
        // ends its ink at 1000 + 300 + 100 = 1400 twips. That is turned into pixels to compare
        // with the picture.
        const double inkRight = l.Left() + l.Width() / 2 + betut::captionWidth(l) / 2;
        EXPECT_GT(pic.left() - gap, inkRight / kTwipsPerPixel);
    };
    auto& p15 = open<frmBETut15>(QStringLiteral("frmBETut15"));
    check(p15, p15.imgBalLast, p15.lblRPTSymbol[0], p15.lblRPTnumber[2], p15.txtRPTnumber[2]);
    auto& p16 = open<frmBETut16>(QStringLiteral("frmBETut16"));
    // Three rows here put the first product count at index 3, where the two rows of page 15 put it
    // at 2.
    check(p16, p16.imgBalLast, p16.lblRPTSymbol[0], p16.lblRPTnumber[3], p16.txtRPTnumber[3]);
}
