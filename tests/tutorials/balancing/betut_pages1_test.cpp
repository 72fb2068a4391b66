// Drive tests of the balancing tutorial, pages 1 to 5: the title, the atoms
// joining, the equation and its two sides, the first table of counts with its
// typed and yes/no answers, and the hydrogen chloride pieces.
#include "tutorials/balancing/betut_page_test.h"

#include "forms/pages.h"
#include "shell/main_menu.h"
#include "shell/palette.h"
#include "tutorials/balancing/betut1.h"
#include "tutorials/balancing/betut2.h"
#include "tutorials/balancing/betut3.h"
#include "tutorials/balancing/betut4.h"
#include "tutorials/balancing/betut5.h"

using namespace forms;
using namespace palette;

namespace {
// Opens each page by its registered name, walks it with Continue clicks, typed answers and yes/no
// buttons, and reads the page's controls once events have settled. Drawn pieces have no caption or
// visibility to ask for, so page 5 is judged by counting pixels of an exact colour in a rendered
// snapshot. The order of calls matters: pages move by steps, and a check holds only at the step it
// follows. Once Continue or Go Back has left a page, the tests ask currentName() or fetch
// *current() afresh and leave the old reference alone.
class BETutPages1 : public BETutTest {};
} // namespace

TEST_F(BETutPages1, TheMenuEntryOpensTheTitleWhichLeadsOn)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    // Found by caption, so the button's place in the array may change. It stays null when nothing
    // matches; if several captions match, the last one wins.
    CommandButton* entry = nullptr;
    for (CommandButton& b : menu.Command1)
        if (b.Caption().contains(QStringLiteral("Balancing Equations Tutorial")))
            entry = &b;
    // ASSERT ends the test here, before the lines below would dereference a null pointer.
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Enabled());
    click(*entry);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmBETut1"));
    // A cast to a reference throws std::bad_cast if another class of page stands here, so the
    // wrong controls are never read.
    auto& title = dynamic_cast<frmBETut1&>(*current());
    EXPECT_EQ(title.Caption(), QStringLiteral("Balancing Equations 1"));
    EXPECT_EQ(title.Label1[0].Caption(), QStringLiteral("Balancing Equations"));
    EXPECT_EQ(title.Label1[1].Caption(), title.Label1[0].Caption());
    EXPECT_EQ(title.Label2.Caption(), QStringLiteral("(counting the atoms on the left and right hand sides . . .)"));
    next(title);
    EXPECT_EQ(currentName(), QStringLiteral("frmBETut2"));
    click(dynamic_cast<SteppedPage&>(*current()).cmdGoBack);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmBETut1"));
    click(dynamic_cast<SteppedPage&>(*current()).cmdGoBack);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}

TEST_F(BETutPages1, EveryPageHasItsCaptionAndItsButtonsLeadBackOnAndHome)
{
    for (int n = 1; n <= 17; ++n) {
        const QString name = QStringLiteral("frmBETut%1").arg(n);
        if (!Pages::isRegistered(name))
            continue;
        // For n = 1 this asks for frmBETut0; with no such page registered, the way back is the
        // main menu, as the test above walks it.
        const QString before = QStringLiteral("frmBETut%1").arg(n - 1);
        const QString back = Pages::isRegistered(before) ? before : QStringLiteral("MainMenu");
        const QString on = QStringLiteral("frmBETut%1").arg(n + 1);
        // The same rule as following(n): the last round, n = 17, looks for frmBETut18 and falls
        // back to the main menu.
        const QString skip = Pages::isRegistered(on) ? on : QStringLiteral("MainMenu");
        expectRoads(name, QStringLiteral("Balancing Equations %1").arg(n), back, skip);
    }
}

TEST_F(BETutPages1, Page2JoinsTheAtomsIntoOneMolecule)
{
    auto& p = open<frmBETut2>(QStringLiteral("frmBETut2"));
    EXPECT_TRUE(p.Shape1.Visible());
    EXPECT_TRUE(p.lblC.Visible());
    EXPECT_FALSE(p.Shape2[0].Visible());
    // Carbon is &H808080 in this tutorial.
    EXPECT_EQ(p.Label1[1].ForeColor(), Colour(0x808080));
    EXPECT_EQ(p.Shape1.FillColor(), Colour(0x808080));
    next(p);
    EXPECT_TRUE(p.Shape2[0].Visible() && p.Shape2[1].Visible() && p.lblO[1].Visible());
    EXPECT_EQ(p.Label1[3].Caption(), QStringLiteral("oxygen"));
    next(p);
    // O C O in one row, each letter on its square.
    EXPECT_DOUBLE_EQ(p.Shape1.Top(), p.Shape2[0].Top());
    EXPECT_DOUBLE_EQ(p.Shape2[1].Top(), p.Shape1.Top());
    // Edge to edge: the right edge of one square, Left + Width, must be the left edge of the next,
    // with neither gap nor overlap.
    EXPECT_DOUBLE_EQ(p.Shape2[0].Left() + p.Shape2[0].Width(), p.Shape1.Left());
    EXPECT_DOUBLE_EQ(p.Shape1.Left() + p.Shape1.Width(), p.Shape2[1].Left());
    EXPECT_DOUBLE_EQ(p.lblO[0].Left(), p.Shape2[0].Left());
    // Letter and square differ in height, so their middles are compared, not their tops.
    EXPECT_NEAR(p.lblC.Top() + p.lblC.Height() / 2, p.Shape1.Top() + p.Shape1.Height() / 2, 0.01);
    EXPECT_TRUE(p.Label1[6].Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmBETut3"));
}

TEST_F(BETutPages1, Page3BuildsTheEquationAndNamesBothSides)
{
    // Thirteen Continue clicks lead through this page; the third, ninth and twelfth each open a
    // help box, which is closed before going on.
    auto& p = open<frmBETut3>(QStringLiteral("frmBETut3"));
    EXPECT_TRUE(p.Label1[0].Visible());
    EXPECT_TRUE(p.Shape1[0].Visible());
    next(p);
    EXPECT_FALSE(p.Label1[0].Visible());
    EXPECT_TRUE(p.Label2[2].Visible());
    EXPECT_TRUE(p.Line1[0].Visible() && p.Shape2[1].Visible());
    next(p);
    EXPECT_TRUE(p.Label3[0].Visible() && p.Line3[0].Visible() && p.lblO[3].Visible());
    next(p);
    EXPECT_FALSE(p.Label3[0].Visible());
    EXPECT_TRUE(helpSays(QStringLiteral("Note that oxygen")));
    closeHelp();
    steps(p, 3);
    EXPECT_TRUE(p.Label4.Visible() && p.Label5[1].Visible() && p.Label6[1].Visible());
    // Subscripts sit after their letters and lower.
    EXPECT_NEAR(p.Label6[1].Left(), p.Label6[0].Left() + p.Label6[0].Width(), 0.01);
    // Top grows downwards, so the greater Top is the lower label.
    EXPECT_GT(p.Label6[1].Top(), p.Label6[0].Top());
    next(p);
    EXPECT_TRUE(p.Shape3.Visible() && p.Label7.Visible());
    EXPECT_FALSE(p.Shape4.Visible());
    next(p);
    EXPECT_EQ(p.Label8[1].Caption(), QStringLiteral("REACTANTS"));
    EXPECT_TRUE(p.Label8[1].Visible());
    next(p);
    EXPECT_TRUE(helpSays(QStringLiteral("REACT")));
    closeHelp();
    steps(p, 2);
    EXPECT_TRUE(p.Shape4.Visible() && p.Label10[1].Visible());
    next(p);
    EXPECT_TRUE(helpSays(QStringLiteral("PRODUCED.")));
    closeHelp();
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmBETut4"));
}

TEST_F(BETutPages1, Page4CountsByTypedNumbersOnlyExactDigitsAreRight)
{
    auto& p = open<frmBETut4>(QStringLiteral("frmBETut4"));
    EXPECT_FALSE(p.Label1[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label1[0].Visible() && p.lblRPTSymbol[3].Visible());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // "01" and " 1" would both pass as 1 if the text were converted to a number; they must fail
    // because the typed text itself is compared. The empty entry is just Enter in an empty box.
    for (const char* wrong : {"01", " 1", "one", ""}) {
        answer(p.txtNumberGuess, QString::fromLatin1(wrong));
        EXPECT_TRUE(helpSays(QStringLiteral("carbon atom on"))) << wrong;
        EXPECT_FALSE(p.lblRPTnumber[0].Visible());
        closeHelp();
    }
    EXPECT_EQ(p.txtNumberGuess.Text(), QString());
    answer(p.txtNumberGuess, QStringLiteral("1"));
    EXPECT_TRUE(p.lblRPTnumber[0].Visible());
    EXPECT_FALSE(p.txtNumberGuess.Enabled());
    // The right answer stays readable in the disabled box. It is cleared only by the next
    // question, which the loop below checks first.
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("1"));
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());

    // One question as it should appear: the coloured word, the side asked about, the right digit
    // and a line of the clue given for a wrong one.
    struct Ask { const char* word; Colour colour; const char* side; const char* right; const char* clue; };
    const Ask asks[] = {{"oxygen", Red, "left hand side", "2", "oxygen molecule."},
                        {"carbon", Colour(0x808080), "right hand side", "1", "carbon atom."},
                        {"oxygen", Red, "right hand side", "2", "2 oxygen atoms."}};
    for (int i = 0; i < 3; ++i) {
        next(p);
        EXPECT_EQ(p.txtNumberGuess.Text(), QString());
        EXPECT_EQ(p.Label2[1].Caption(), QString::fromLatin1(asks[i].word));
        EXPECT_EQ(p.Label2[1].ForeColor(), asks[i].colour);
        EXPECT_EQ(p.Label2[3].Caption(), QString::fromLatin1(asks[i].side));
        // 7 is wrong for all three questions, whose answers are 2, 1 and 2.
        answer(p.txtNumberGuess, QStringLiteral("7"));
        EXPECT_TRUE(helpSays(QString::fromLatin1(asks[i].clue))) << i;
        closeHelp();
        answer(p.txtNumberGuess, QString::fromLatin1(asks[i].right));
        // The carbon question before the loop filled cell 0, so question i fills cell i + 1.
        EXPECT_TRUE(p.lblRPTnumber[i + 1].Visible());
    }
}

TEST_F(BETutPages1, Page4YesAndNoByClickAndKeyThenBalanced)
{
    auto& p = open<frmBETut4>(QStringLiteral("frmBETut4"));
    // Carbon and oxygen on the left, then carbon and oxygen on the right: C + O2 gives CO2, hence
    // 1, 2, 1, 2.
    const char* counts[] = {"1", "2", "1", "2"};
    for (const char* c : counts) {
        next(p);
        answer(p.txtNumberGuess, QString::fromLatin1(c));
    }
    next(p);
    EXPECT_EQ(p.StepCount, frmBETut4::kCarbonSame);
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    EXPECT_TRUE(p.shpRPT1.Visible());
    EXPECT_FALSE(p.shpRPT2.Visible());
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("Is the number of "));
    // The praise label ends flush with the right edge of the page.
    EXPECT_NEAR(p.lblPraise.Left() + p.lblPraise.Width(), p.ScaleWidth(), 0.01);
    ASSERT_TRUE(p.CmdAnswer[0].hasFocus());
    // "N" on the focused "yes" answers "no".
    key(p.CmdAnswer[0], Qt::Key_N);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("the right hand side.")));
    // A wrong answer must leave the row box blue; it turns green only on the right one.
    EXPECT_EQ(p.shpRPT1.FillColor(), Blue);
    closeHelp();
    // Button 1 is "no", so this is the mirror of the check above: the letter decides the answer,
    // not the button that holds the focus.
    p.CmdAnswer[1].SetFocus();
    key(p.CmdAnswer[1], Qt::Key_Y);
    settle();
    EXPECT_EQ(p.shpRPT1.FillColor(), Green);
    EXPECT_EQ(p.lblRPTnumber[0].ForeColor(), Black);
    EXPECT_EQ(p.lblRPTSymbol[1].ForeColor(), Black);
    // Cell 1 is the left-hand oxygen count, so it keeps its colour while the carbon row turns
    // black. Symbol 1 did turn black, so equal indexes in the two arrays do not mean the same row.
    EXPECT_EQ(p.lblRPTnumber[1].ForeColor(), Cyan);
    EXPECT_FALSE(p.CmdAnswer[1].Enabled());
    EXPECT_EQ(p.CmdAnswer[1].BackColor(), Colour(0x00A0A0));
    EXPECT_TRUE(p.cmdContinue.Enabled());

    next(p);
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral("oxygen"));
    EXPECT_TRUE(p.shpRPT2.Visible());
    // The next question must undo the dimming left by the last one, or "no" could not be clicked
    // below.
    EXPECT_TRUE(p.CmdAnswer[0].Enabled() && p.CmdAnswer[1].Enabled());
    EXPECT_EQ(p.CmdAnswer[1].BackColor(), Yellow);
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_TRUE(helpSays(QStringLiteral("There are two")));
    closeHelp();
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_EQ(p.shpRPT2.FillColor(), Green);
    EXPECT_EQ(p.lblRPTnumber[3].ForeColor(), Black);

    next(p);
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("The number of each type of atom is the same"));
    next(p);
    EXPECT_EQ(p.Label2[6].Caption(), QStringLiteral("BALANCED"));
    EXPECT_TRUE(p.Label2[6].Visible());
    EXPECT_EQ(p.Label2[6].ForeColor(), Magenta);
    next(p);
    EXPECT_TRUE(helpSays(QStringLiteral("PRODUCT and REACTANT")));
    closeHelp();
    next(p);
    EXPECT_EQ(currentName(), following(4));
}

TEST_F(BETutPages1, Page5DrawsTheMoleculesThenClearsThemForHydrogenChloride)
{
    auto& p = open<frmBETut5>(QStringLiteral("frmBETut5"));
    EXPECT_TRUE(p.AutoRedraw());
    // The threshold only has to tell a drawn piece from a missing one; the exact number of pixels
    // depends on the rendering. An absent piece must give exactly 0.
    EXPECT_GT(pixelsOf(p, p.shpH1[1], White), 1000);
    EXPECT_EQ(pixelsOf(p, p.shpCl1[0], Green), 0);
    EXPECT_TRUE(p.Label1[1].Visible());
    EXPECT_FALSE(p.Label1[2].Visible());
    next(p);
    EXPECT_GT(pixelsOf(p, p.shpCl1[0], Green), 1000);
    // A strip 400 by 1800 twips is 26 by 120 pixels, 3120 in all, so 500 asks for only part of it.
    // The same strip must be empty of green after the next step.
    EXPECT_GT(pixelsIn(p, placeOn(p, 9570, 2970, 400, 1800), Green), 500);
    EXPECT_TRUE(p.Label1[3].Visible());
    next(p);
    EXPECT_EQ(p.ProductH[0].Connector, 2);
    EXPECT_TRUE(p.ProductH[1].hasNotch(2));
    EXPECT_TRUE(p.ProductCl[1].hasNotch(5));
    // Hydrogen chloride is a molecule, not a pair of ions: no charges.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(chemtext::printedCharge(p.ProductH[i]).empty() && chemtext::printedCharge(p.ProductCl[i]).empty());
    // The lone chlorine atoms are gone from the right; each H fits its Cl.
    EXPECT_GT(pixelsOf(p, p.shpCl2[1], Green), 1000);
    EXPECT_GT(pixelsOf(p, p.shpH2[1], White), 1000);
    EXPECT_EQ(pixelsIn(p, placeOn(p, 9570, 2970, 400, 1800), Green), 0);
    EXPECT_TRUE(p.Label2[2].Visible());
    next(p);
    EXPECT_EQ(currentName(), following(5));
}
