// Drive tests of the writing-formulae tutorial's explanation pages: the
// title, the aim, the sodium and oxide pieces with their blinking pointers,
// the closing remark and the summary.
#include <QPointer>

#include "forms/pages.h"
#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/main_menu.h"
#include "tutorials/formulae/wcft1.h"
#include "tutorials/formulae/wcft11.h"
#include "tutorials/formulae/wcft15.h"
#include "tutorials/formulae/wcft16.h"
#include "tutorials/formulae/wcft2.h"
#include "tutorials/formulae/wcft3.h"
#include "tutorials/formulae/wcft4.h"
#include "tutorials/formulae/wcft_chain.h"
#include "tutorials/formulae/wcft_page_test.h"

using namespace forms;
using namespace palette;

namespace {

class WcftExplain : public WcftPageTest {};

// Picks labels in reading order for expectJoined. The pointers lead into the page's own array, so
// they must not be used once the page has gone.
std::vector<Label*> row(ControlArray<Label>& a, std::initializer_list<int> indexes)
{
    std::vector<Label*> r;
    for (int i : indexes)
        r.push_back(&a[i]);
    return r;
}

// Where a link leads while the tutorial is being built: a page not in the
// program yet gives way to the main menu.
QString orMenu(const QString& page)
{
    return Pages::isRegistered(page) ? page : QStringLiteral("MainMenu");
}

} // namespace

TEST_F(WcftExplain, TheMenuEntryOpensTheTitleAndContinueLeadsOn)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    // The array index is not the number in the caption: entry 6 reads "8.".
    ASSERT_TRUE(menu.Command1[6].Enabled());
    EXPECT_EQ(menu.Command1[6].Caption(), QStringLiteral("8. Writing Chemical Formulae Tutorial"));
    click(menu.Command1[6]);
    settle();
    auto* title = dynamic_cast<frmWCFT1*>(current());
    // Stop here if another page opened, since the lines below dereference the pointer.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Caption(), QStringLiteral("Writing Chemical Formulae 1"));
    EXPECT_EQ(title->Label1[0].Caption(), QStringLiteral("Writing Formulae"));
    EXPECT_EQ(title->Label1[1].Caption(), title->Label1[0].Caption());
    EXPECT_EQ(title->Label2.Caption(), QStringLiteral("(balancing the positive and negative ions)"));
    next(*title);
    ASSERT_EQ(currentName(), QStringLiteral("frmWCFT2"));
    auto& p2 = *dynamic_cast<frmWCFT2*>(current());
    EXPECT_TRUE(p2.Label1.Visible());
    EXPECT_EQ(p2.Label1.Caption(),
              QStringLiteral("In this section you will learn how to write the formulae of compounds made up of ions."));
    // The sentence already shows when the page opens, so a single step leaves it.
    next(p2);
    EXPECT_EQ(currentName(), QStringLiteral("frmWCFT3"));
}

TEST_F(WcftExplain, EveryPageHasItsCaptionAndItsButtonsLeadBackOnAndHome)
{
    const QStringList names = wcftChain().names();
    // Asserted before the loop, which indexes all 16 names.
    ASSERT_EQ(names.size(), 16);
    for (int k = 0; k < 16; ++k) {
        if (!Pages::isRegistered(names[k]))
            continue;
        // The ends of the chain lead to the menu; between them the neighbours count. For k = 3 the
        // caption ends in 4, back is names[2] and on is names[4].
        const QString back = k == 0 ? QStringLiteral("MainMenu") : names[k - 1];
        const QString on = k == 15 ? QStringLiteral("MainMenu") : names[k + 1];
        // A neighbour that isn't registered is expected to give the menu, so this holds for a
        // partly built chain.
        expectRoads(names[k],
                    k == 15 ? QStringLiteral("Writing Chemical Formulae 16 - Summary")
                            : QStringLiteral("Writing Chemical Formulae %1").arg(k + 1),
                    orMenu(back), orMenu(on));
    }
}

TEST_F(WcftExplain, Page3PointsAtTheSymbolTheChargeAndTheNotchInTurn)
{
    auto& p = open<frmWCFT3>(QStringLiteral("frmWCFT3"));
    EXPECT_TRUE(p.AutoRedraw());
    // The line's words stand a blank apart, centred on the page.
    EXPECT_GT(p.Label1[1].Left(), p.Label1[0].Left() + p.Label1[0].Width());
    // The middle is taken from the design width plus the page's offset, so the check holds
    // wherever the layout puts the page.
    EXPECT_NEAR(middle(p.title[0]), p.designWidth() / 2 + pageOffsetTwips(p).x(), 200);
    EXPECT_FALSE(pieceAt(p, p.Shape1, Yellow));
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape1, Yellow));
    next(p);
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("Na "));
    EXPECT_TRUE(p.Label2[0].Visible());
    ASSERT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 300);
    // The handler is called directly instead of waiting out the interval. Each call flips the
    // block: shown, hidden, and shown again by the third call below.
    p.Timer1_Timer();
    EXPECT_TRUE(p.ShapeBlink[0].Visible());
    p.Timer1_Timer();
    EXPECT_FALSE(p.ShapeBlink[0].Visible());
    p.Timer1_Timer();
    // Stepping on while the block shows hides it.
    next(p);
    EXPECT_FALSE(p.Timer1.isRunning());
    EXPECT_FALSE(p.ShapeBlink[0].Visible());
    const QStringList captions = {"The ", "sodium", "ion ", "has", "one ", "positive", "charge"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p.Label2[i].Caption(), captions[i]);
    EXPECT_EQ(p.Label2[1].ForeColor(), Yellow);
    EXPECT_EQ(p.Label2[4].ForeColor(), Red);
    for (auto r : {row(p.Label2, {0, 1}), row(p.Label2, {2, 3}), row(p.Label2, {4, 5})})
        expectJoined(r);
    ASSERT_TRUE(p.Timer2.isRunning());
    // One tick leaves the second block showing, so the next step has to hide it as well as stop
    // its timer.
    p.Timer2_Timer();
    EXPECT_TRUE(p.ShapeBlink[1].Visible());
    next(p);
    EXPECT_FALSE(p.Timer2.isRunning());
    EXPECT_FALSE(p.ShapeBlink[1].Visible());
    // The second sentence must be cleared before the third, which uses Label3.
    for (Label& l : p.Label2)
        EXPECT_FALSE(l.Visible());
    EXPECT_EQ(p.Label3[1].Caption(), QStringLiteral("notch"));
    EXPECT_EQ(p.Label3[1].ForeColor(), Magenta);
    EXPECT_TRUE(p.Label3[7].Visible());
    ASSERT_TRUE(p.Timer3.isRunning());
    // The arrow's three lines stay hidden until the first tick and then appear together.
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(p.Line1[k].Visible());
    p.Timer3_Timer();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(p.Line1[k].Visible());
    // Measured from the piece's left edge, so a shift of the whole page cancels out; the gap is
    // 3480.
    EXPECT_DOUBLE_EQ(p.Line1[0].X2() - p.Shape1.Left(), 9728 - 6248);
    p.Timer3_Timer();
    EXPECT_FALSE(p.Line1[2].Visible());
    // The piece outlives a help box closing over it.
    ShowHelpBox(QStringLiteral("over the piece"));
    CloseHelpBox();
    settle();
    EXPECT_TRUE(pieceAt(p, p.Shape1, Yellow));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmWCFT4"));
}

// Runs steps 2, 3 and 4 with 0, 1 and 2 ticks each, so a block is left both while showing and
// while hidden. Every round also ends with a skip, after which no timer may run.
TEST_F(WcftExplain, Page3LeavesABlockHiddenWhateverItsPhaseAndNoTimerAfterSkip)
{
    for (int blinkStep : {2, 3, 4})
        for (int ticks : {0, 1, 2}) {
            auto& p = open<frmWCFT3>(QStringLiteral("frmWCFT3"));
            steps(p, blinkStep);
            for (int t = 0; t < ticks; ++t) {
                // All three handlers are called whichever timer belongs to the step; a direct call
                // doesn't depend on the timer running.
                p.Timer1_Timer();
                p.Timer2_Timer();
                p.Timer3_Timer();
            }
            // Step 2 blinks block 0 and step 3 block 1, hence the index blinkStep - 2. Step 4
            // blinks the arrow, and a further step would leave the page.
            if (blinkStep < 4) {
                next(p);
                EXPECT_FALSE(p.ShapeBlink[blinkStep - 2].Visible()) << blinkStep << " " << ticks;
            }
            Timer* timers[3] = {&p.Timer1, &p.Timer2, &p.Timer3};
            // A QPointer turns null when its object is deleted, so it can show below that the page
            // is really gone, where a plain reference could not.
            QPointer<Form> page(&p);
            click(p.cmdGoFast);
            // This must come before settle(): the page still exists after the click, and the
            // timers are part of it.
            for (Timer* t : timers)
                EXPECT_FALSE(t->isRunning()) << blinkStep << " " << ticks;
            settle();
            EXPECT_TRUE(page.isNull());
            EXPECT_EQ(currentName(), QStringLiteral("frmWCFT4"));
            // Clear away every page so that the next round opens frmWCFT3 at its first step.
            Pages::unloadAll();
            settle();
        }
}

TEST_F(WcftExplain, Page4ExplainsTheOxidePieceAndBlinksBothArrows)
{
    auto& p = open<frmWCFT4>(QStringLiteral("frmWCFT4"));
    EXPECT_FALSE(pieceAt(p, p.Shape1, Red));
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape1, Red));
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("O"));
    EXPECT_EQ(p.Label2[4].Caption(), QStringLiteral("oxygen"));
    // "O" and "is the" stand a blank apart, not touching.
    EXPECT_GT(p.Label2[1].Left(), p.Label2[0].Left() + p.Label2[0].Width());
    next(p);
    // The second sentence reuses the labels of the first, so captions, colours and spacing are
    // checked again after the step.
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("Oxide "));
    EXPECT_EQ(p.Label2[3].ForeColor(), Magenta);
    EXPECT_EQ(p.Label2[4].ForeColor(), BrightBlue);
    expectJoined(row(p.Label2, {0, 1}));
    next(p);
    // This step only clears the sentence; the Label3 text and the arrows come with the next one.
    for (Label& l : p.Label2)
        EXPECT_FALSE(l.Visible());
    next(p);
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(p.Label3[i].Visible());
    EXPECT_EQ(p.Label3[5].Caption(), QStringLiteral("gained"));
    ASSERT_TRUE(p.Timer3.isRunning());
    p.Timer3_Timer();
    for (Line& l : p.Line1)
        EXPECT_TRUE(l.Visible());
    // Two arrows of three lines each, all driven by one timer.
    EXPECT_EQ(p.Line1.Count(), 6);
    p.Timer3_Timer();
    for (Line& l : p.Line1)
        EXPECT_FALSE(l.Visible());
    // The arrows blink until the page is left, and stop with it.
    click(p.cmdContinue);
    // Checked before settle(), while the page can still be read.
    EXPECT_FALSE(p.Timer3.isRunning());
    settle();
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmWCFT5")));
}

TEST_F(WcftExplain, Page11ShowsOnePieceAtATimeWithItsThreeCaptions)
{
    auto& p = open<frmWCFT11>(QStringLiteral("frmWCFT11"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_FALSE(p.Label2.Visible());
    next(p);
    EXPECT_TRUE(p.Label2.Visible());
    EXPECT_FALSE(p.Label3[0].Visible());
    struct Ion {
        Colour piece;
        const char* lines[4];
    };
    // The piece's colour tells the three ions apart. The double blank in "one  negative charge."
    // belongs to the expected text, since the captions are compared exactly.
    const Ion ions[3] = {
        {0xD098FF, {"Hydroxide ions are made", "of one hydrogen and", "one oxygen and have", "one  negative charge."}},
        {0xFF0000, {"Ammonium ions are made", "of 1 nitrogen and", "4 hydrogens and have", "one positive charge."}},
        {0x33FFCC, {"Sulfate ions are made", "of 1 sulfur and", "4 oxygens and have", "two negative charges."}},
    };
    for (int k = 0; k < 3; ++k) {
        next(p);
        // Looks for all three colours at the same shape, so a piece left over from the step before
        // would fail as surely as a missing one.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(pieceAt(p, p.Shape1, ions[other].piece), other == k) << k << " " << other;
        for (int line = 0; line < 4; ++line) {
            QString read;
            // A line is spread over several labels. Their captions are strung together without
            // separators, so the blanks must be in the captions themselves.
            for (Label* l : p.about[line]) {
                EXPECT_TRUE(l->Visible());
                read += l->Caption();
            }
            EXPECT_EQ(read, QString::fromUtf8(ions[k].lines[line])) << k;
            expectJoined(p.about[line]);
        }
    }
    EXPECT_EQ(p.Label3[0].ForeColor(), 0x33FFCC);
    // The piece is kept with the page: a help box closing over it does not
    // wipe it.
    ShowHelpBox(QStringLiteral("over the piece"));
    CloseHelpBox();
    settle();
    // After the loop the sulfate piece, the last of the three, is the one on show.
    EXPECT_TRUE(pieceAt(p, p.Shape1, ions[2].piece));
    next(p);
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmWCFT12")));
}

TEST_F(WcftExplain, Page15ShowsItsTwoSentencesInTurn)
{
    auto& p = open<frmWCFT15>(QStringLiteral("frmWCFT15"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_FALSE(p.Label2.Visible());
    next(p);
    EXPECT_TRUE(p.Label2.Visible());
    EXPECT_EQ(p.Label2.Caption(),
              QStringLiteral("Now you should be able to write the formula of any chemical made of ions,"));
    // The sentence runs on into a second label, which joins the first instead of replacing it.
    next(p);
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("just by knowing the charges on the positive and negative ions . . . ."));
    EXPECT_TRUE(p.Label3.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmWCFT16"));
}

TEST_F(WcftExplain, Page16ShowsTheRulesThenReturnsToTheMenu)
{
    auto& p = open<frmWCFT16>(QStringLiteral("frmWCFT16"));
    // One entry per rule, in the order they appear, so that the loop can match a rule's number to
    // the step.
    ControlArray<Label>* rules[4] = {&p.Label1, &p.Label2, &p.Label3, &p.Label4};
    // Captions can be read before their rule is shown: on opening only the first rule is visible.
    EXPECT_EQ(p.Label2[3].Caption(), QStringLiteral("is always written "));
    EXPECT_EQ(p.Label4[4].ForeColor(), Orange);
    for (int shown = 1; shown <= 4; ++shown) {
        // After shown - 1 steps exactly the first rules up to that count are visible; with shown
        // at 2, Label1 and Label2 show while Label3 and Label4 stay hidden.
        for (int r = 0; r < 4; ++r)
            for (Label& l : *rules[r])
                EXPECT_EQ(l.Visible(), r < shown) << shown << " " << r;
        // No step follows the fourth rule, so the button can still be checked with its ordinary
        // caption.
        if (shown < 4)
            next(p);
    }
    for (auto r : {row(p.Label1, {0, 1, 2}), row(p.Label4, {3, 4}), row(p.Label4, {5})})
        expectJoined(r);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to continue"));
    // This step adds no rule. It turns the button into the way back to the menu, and it takes one
    // more click to go there.
    next(p);
    EXPECT_EQ(p.StepCount, frmWCFT16::ReturnStep);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), Orange);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    // Skipping must reach the menu from every step, from the freshly opened page up to and
    // including ReturnStep, so each round opens the page anew.
    for (int at = 0; at <= frmWCFT16::ReturnStep; ++at) {
        auto& q = open<frmWCFT16>(QStringLiteral("frmWCFT16"));
        steps(q, at);
        click(q.cmdGoFast);
        settle();
        EXPECT_EQ(currentName(), QStringLiteral("MainMenu")) << at;
    }
}
