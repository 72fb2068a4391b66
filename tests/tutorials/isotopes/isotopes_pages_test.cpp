// Drive tests of the isotopes tutorial: where every page leads, the answer
// buttons and typed numbers with their clues, and what each step shows.
#include <QPointer>

#include "forms/pages.h"
#include "shell/help_box.h"
#include "shell/main_menu.h"
#include "shell/palette.h"
#include "tutorials/isotopes/isotopes_page_test.h"
#include "tutorials/isotopes/isotopes1.h"
#include "tutorials/isotopes/isotopes10.h"
#include "tutorials/isotopes/isotopes11.h"
#include "tutorials/isotopes/isotopes12.h"
#include "tutorials/isotopes/isotopes2.h"
#include "tutorials/isotopes/isotopes3.h"
#include "tutorials/isotopes/isotopes4.h"
#include "tutorials/isotopes/isotopes5.h"
#include "tutorials/isotopes/isotopes6.h"
#include "tutorials/isotopes/isotopes7.h"
#include "tutorials/isotopes/isotopes8.h"
#include "tutorials/isotopes/isotopes9.h"
#include "tutorials/common/orbit.h"

using namespace forms;
using namespace palette;

namespace {

// Drives the isotopes pages through their controls and compares captions, colours, positions and
// clues after a step. The fixture adds what the tests share: answer types and submits a number,
// helpLine reads one line of the clue box, and orMenu tells where a move ends if the page asked
// for is not registered. A question is tried with wrong answers first, which must bring a clue,
// and then with the right one, which opens the way on. Steps build on one another, so the number
// of presses matters.
class IsotopesPages : public IsotopesPageTest {
protected:
    // Types into the number box and submits with Enter.
    void answer(forms::TextBox& box, const QString& text)
    {
        // The box is emptied first because typing adds to what an earlier answer left. The text
        // then goes in key by key, so keys the box refuses are part of the test.
        box.setText(QString());
        type(box, text);
        key(box, Qt::Key_Return);
        settle();
    }
    // Gives an empty string when no clue box is open or it has fewer lines, so a missing clue
    // fails the comparison instead of crashing the test.
    static QString helpLine(int i) { return HelpBox() ? HelpBox()->printedLines.value(i) : QString(); }
    // Where a move to the page ends while the page is not part of the program.
    static QString orMenu(const QString& name)
    {
        return Pages::isRegistered(name) ? name : QStringLiteral("MainMenu");
    }
};

} // namespace

TEST_F(IsotopesPages, TheMenuEntryOpensTheTitlePage)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    CommandButton* entry = nullptr;
    // The entry is found by its caption, so its place in Command1 does not matter.
    for (CommandButton& b : menu.Command1)
        if (b.Caption() == QStringLiteral("5. About Isotopes Tutorial"))
            entry = &b;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Enabled());
    click(*entry);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmIsotopes1"));
    auto* title = dynamic_cast<frmIsotopes1*>(current());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Label1[0].Caption(), QStringLiteral("About Isotopes"));
    EXPECT_EQ(title->Label2.Caption(), QStringLiteral("(when the numbers of neutrons are different)"));
    next(*title);
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmIsotopes2")));
}

TEST_F(IsotopesPages, EveryPageHasItsCaptionAndLeadsOnBackAndHome)
{
    for (int n = 1; n <= 12; ++n) {
        const QString name = QStringLiteral("frmIsotopes%1").arg(n);
        // A page that is not registered cannot be opened and is passed over; its neighbours are
        // then expected to lead to the menu, through orMenu.
        if (!Pages::isRegistered(name))
            continue;
        const QString caption = QStringLiteral("About Isotopes %1").arg(n) + (n == 12 ? " - Summary" : "");
        const QString back = n == 1 ? QStringLiteral("MainMenu") : orMenu(QStringLiteral("frmIsotopes%1").arg(n - 1));
        const QString skip = n == 12 ? QStringLiteral("MainMenu") : orMenu(QStringLiteral("frmIsotopes%1").arg(n + 1));
        expectRoads(name, caption, back, skip);
    }
}

TEST_F(IsotopesPages, Page3OpensTheWayOnOnlyForProtons)
{
    auto& p = open<frmIsotopes3>(QStringLiteral("frmIsotopes3"));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    expectJoined({&p.Label1[0], &p.Label1[1]});
    EXPECT_EQ(p.Label1[0].ForeColor(), Yellow);
    EXPECT_TRUE(p.Label1[2].Visible());
    for (Image& i : p.Image1)
        EXPECT_TRUE(i.Visible());

    struct Wrong { int button; const char* first; const char* last; };
    // Buttons 0 and 2 are wrong; a wrong click leaves the button enabled, so the user can try
    // again, and Continue stays shut.
    for (const Wrong w : {Wrong{0, "An atom which", "of the same element."}, Wrong{2, "Atoms of the", "numbers of neutrons."}}) {
        click(p.Command1[w.button]);
        settle();
        EXPECT_EQ(helpLine(0), QString::fromUtf8(w.first));
        EXPECT_TRUE(p.Command1[w.button].Enabled());
        EXPECT_FALSE(p.cmdContinue.Enabled());
        EXPECT_FALSE(p.lblPraise.Visible());
    }
    // The clue for button 2, clicked last, is still up, and index 3 is its fourth line.
    EXPECT_EQ(helpLine(3), QStringLiteral("numbers of neutrons."));

    click(p.Command1[1]);
    settle();
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_FALSE(p.lblPraise.Caption().isEmpty());
    for (CommandButton& b : p.Command1)
        EXPECT_FALSE(b.Enabled());
    ASSERT_TRUE(p.cmdContinue.Enabled());
    // The key goes to whichever control has the focus, so arriving at page 4 shows that Enter
    // alone leads on after the right answer.
    keyToFocus(Qt::Key_Return);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes4"));
}

// Eight presses in all: the fifth asks for the first atomic number, the seventh for helium's, and
// the eighth leaves the page.
TEST_F(IsotopesPages, Page4TeachesTheAtomicNumberAndAsksItTwice)
{
    auto& p = open<frmIsotopes4>(QStringLiteral("frmIsotopes4"));
    expectJoined({&p.Label1[0], &p.Label1[1], &p.Label1[2]});
    EXPECT_EQ(p.Label1[1].ForeColor(), Red);
    EXPECT_EQ(p.Label1[3].ForeColor(), Yellow);
    EXPECT_EQ(p.cmdSubmit.Caption(), QStringLiteral("Submit answer\r\n(or press enter)"));
    steps(p, 2);
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("For example . . ."));
    expectJoined({&p.Label5[0], &p.Label5[1], &p.Label5[2], &p.Label5[3], &p.Label5[4]});
    EXPECT_EQ(p.Image1.Count(), 8);
    EXPECT_TRUE(p.Image1[7].Visible());
    next(p);
    expectJoined({&p.Label7[0], &p.Label7[1], &p.Label7[2]});
    next(p);
    EXPECT_FALSE(p.Label5[0].Visible());
    EXPECT_FALSE(p.Label7[0].Visible());
    EXPECT_FALSE(p.Image1[0].Visible());
    // Label3 is used twice: here it changes from the example's heading into the first word of a
    // sentence that runs on through Label6, and the old example has to be gone.
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("All "));
    expectJoined({&p.Label3, &p.Label6[0], &p.Label6[1], &p.Label6[2], &p.Label6[3]});
    // Centred where every other line of the page is.
    const double centre = middle({&p.Label1[0], &p.Label1[1], &p.Label1[2]});
    // 15 twips are one pixel, so the joined sentence may be off centre by no more than that; the
    // same centre is checked again after Label6 changes its words.
    EXPECT_NEAR(middle({&p.Label3, &p.Label6[0], &p.Label6[1], &p.Label6[2], &p.Label6[3]}), centre, 15);
    EXPECT_EQ(p.Label6[0].ForeColor(), 0xE0E0E0);
    EXPECT_EQ(p.Image2.Count(), 20);
    EXPECT_TRUE(p.Image2[19].Visible());

    next(p);
    EXPECT_TRUE(p.txtNumberGuess.Visible());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.cmdSubmit.Default());
    // "02" has the right digits in the wrong order and "2" stops short of 20; neither opens the
    // way on, nor does an empty box.
    for (const char* wrong : {"2", "02", ""}) {
        answer(p.txtNumberGuess, QString::fromUtf8(wrong));
        EXPECT_EQ(helpLine(0), QStringLiteral("The atomic number")) << wrong;
        EXPECT_FALSE(p.cmdContinue.Enabled());
    }
    // At most two digits; a blank never reaches the box.
    answer(p.txtNumberGuess, QStringLiteral("2 01"));
    // Of "2 01" the 2 goes in, the blank is dropped, the 0 goes in and the 1 is refused as a third
    // digit, which leaves the right answer, 20.
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("20"));
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_FALSE(p.cmdSubmit.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());

    next(p);
    EXPECT_FALSE(p.Image2[0].Visible());
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    EXPECT_FALSE(p.Label4.Visible());
    EXPECT_EQ(p.Label6[0].Caption(), QStringLiteral("helium "));
    EXPECT_EQ(p.Label6[0].ForeColor(), Yellow);
    expectJoined({&p.Label3, &p.Label6[0], &p.Label6[1], &p.Label6[2], &p.Label6[3]});
    EXPECT_NEAR(middle({&p.Label3, &p.Label6[0], &p.Label6[1], &p.Label6[2], &p.Label6[3]}), centre, 15);

    next(p);
    EXPECT_EQ(p.Label4.Caption(), QStringLiteral("How many protons do helium atoms have?"));
    // 20 was right for the first question and must be wrong for helium, so the expected number has
    // to change with the step.
    answer(p.txtNumberGuess, QStringLiteral("20"));
    EXPECT_EQ(helpLine(1), QStringLiteral("The number of protons"));
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.lblPraise.Visible());
    next(p);
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmIsotopes5")));
}

TEST_F(IsotopesPages, Page2AsksWhereEachParticleIsAndSetsTheElectronsOrbiting)
{
    auto& p = open<frmIsotopes2>(QStringLiteral("frmIsotopes2"));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("protons"));
    EXPECT_EQ(p.Label2[0].ForeColor(), Red);
    expectJoined({&p.Label2[0], &p.Label2[1]});

    click(p.Command1[0]); // electrons only orbit
    settle();
    EXPECT_EQ(helpLine(1), QStringLiteral("Only electrons"));
    EXPECT_TRUE(p.Command1[0].Enabled());
    click(p.Command1[1]);
    settle();
    EXPECT_TRUE(p.Label3.Visible());
    EXPECT_TRUE(p.img2p.Visible());
    EXPECT_FALSE(p.Command1[1].Enabled());
    ASSERT_TRUE(p.cmdContinue.Enabled());

    click(p.Command1[0]); // disabled: nothing happens
    next(p);
    // The clue from the first question must not stay on over the second.
    EXPECT_EQ(HelpBox(), nullptr);
    EXPECT_FALSE(p.Label3.Visible());
    EXPECT_EQ(p.Label1.Caption(), QStringLiteral("Where would you find the"));
    EXPECT_EQ(p.Label2[0].ForeColor(), Green);
    EXPECT_TRUE(p.Command1[0].Enabled());
    click(p.Command1[0]);
    settle();
    EXPECT_EQ(helpLine(3), QStringLiteral("the protons."));
    click(p.Command1[1]);
    settle();
    EXPECT_TRUE(p.img2p2n.Visible());
    EXPECT_FALSE(p.img2p.Visible());

    next(p);
    EXPECT_EQ(HelpBox(), nullptr);
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("electrons"));
    // For electrons the buttons change roles: 1, right for protons and neutrons, now brings a
    // clue, and 0 is right.
    click(p.Command1[1]);
    settle();
    EXPECT_EQ(helpLine(0), QStringLiteral("Only protons"));
    EXPECT_FALSE(p.imgElectron[0].Visible());
    click(p.Command1[0]);
    settle();
    EXPECT_TRUE(p.imgElectron[0].Visible());
    EXPECT_TRUE(p.Timer1.Enabled());

    // Each tick turns the pair by 0.1 about the middle of the nucleus.
    const double cx = p.img2p2n.Left() + p.img2p2n.Width() / 2;
    const double radius = OrbitState().gRadius;
    EXPECT_NEAR(radius, 1425, 1);
    p.Timer1_Timer();
    const double x0 = p.imgElectron[0].Left() + p.imgElectron[0].Width() / 2;
    const double x1 = p.imgElectron[1].Left() + p.imgElectron[1].Width() / 2;
    // With a radius of 1425 the pair lies about 1418 twips right and left of the centre: cos(0.1)
    // is 0.995, and the second electron is half a turn on, with 3.1412 as the half turn.
    EXPECT_NEAR(x0, cx + radius * std::cos(0.1), 1);
    EXPECT_NEAR(x1, cx + radius * std::cos(0.1 + 3.1412), 1);

    // Leaving may destroy the page, and QPointer then turns null. The last check reads p only when
    // the page is still there, because || stops at the first true operand.
    QPointer<Form> page(&p);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes3"));
    EXPECT_TRUE(page.isNull() || !p.Timer1.Enabled());
}

TEST_F(IsotopesPages, Pages5And7PointAtEveryPartOfHeliumsSymbol)
{
    auto& p5 = open<frmIsotopes5>(QStringLiteral("frmIsotopes5"));
    expectNuclide(p5.Label4, "He", "2", "", Magenta);
    EXPECT_FALSE(arrowShown(p5.Line1, 0));
    next(p5);
    EXPECT_TRUE(p5.Label2.Visible());
    // The arrows are addressed by their first entry in Line1 and begin at every third index: 0, 3
    // and 6.
    EXPECT_TRUE(arrowShown(p5.Line1, 0));
    EXPECT_FALSE(arrowShown(p5.Line1, 3));
    next(p5);
    EXPECT_TRUE(arrowShown(p5.Line1, 3));
    // The atomic number's arrow ends just below it.
    EXPECT_GT(p5.Line1[3].Y2(), p5.Label4[1].Top() + p5.Label4[1].Height());
    // Y grows downwards, so the arrow's end lies under the number by more than 0 and less than 200
    // twips.
    EXPECT_LT(p5.Line1[3].Y2(), p5.Label4[1].Top() + p5.Label4[1].Height() + 200);
    next(p5);
    ASSERT_EQ(currentName(), QStringLiteral("frmIsotopes6"));

    auto* p7 = &open<frmIsotopes7>(QStringLiteral("frmIsotopes7"));
    expectNuclide(p7->Label4, "He", "2", "4", Magenta);
    for (int step = 1; step <= 3; ++step) {
        next(*p7);
        EXPECT_TRUE(arrowShown(p7->Line1, (step - 1) * 3)) << step;
    }
    EXPECT_DOUBLE_EQ(p7->Label5.FontSize(), 26.25);
}

TEST_F(IsotopesPages, Page6AsksForTheParticlesInTheNucleusAndNotesTheElectrons)
{
    auto& p = open<frmIsotopes6>(QStringLiteral("frmIsotopes6"));
    EXPECT_TRUE(p.Image1[0].Visible());
    next(p);
    EXPECT_FALSE(p.Image1[0].Visible());
    EXPECT_TRUE(p.Image1[1].Visible());
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral("2 neutrons"));
    EXPECT_EQ(p.Label2[1].ForeColor(), Green);
    next(p);
    // The right answer is the text "4", for 2 protons and 2 neutrons; "04" is refused although it
    // has the same value, and "2" counts only one kind.
    for (const char* wrong : {"04", "2", ""}) {
        answer(p.txtNumberGuess, QString::fromUtf8(wrong));
        EXPECT_EQ(helpLine(0), QStringLiteral("There are 2 protons")) << wrong;
        EXPECT_EQ(helpLine(4), QStringLiteral("altogether?"));
        EXPECT_FALSE(p.cmdContinue.Enabled());
    }
    answer(p.txtNumberGuess, QStringLiteral("4"));
    EXPECT_TRUE(p.lblPraise.Visible());
    next(p);
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    EXPECT_EQ(p.Label4[1].Caption(), QStringLiteral("Mass Number"));
    steps(p, 2);
    // Here the clue box carries a note that comes with the step itself, not with a wrong answer;
    // it must be gone once the page is left.
    EXPECT_EQ(helpLine(0), QStringLiteral("Electrons are "));
    EXPECT_EQ(helpLine(5), QStringLiteral("of an atom."));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes7"));
    EXPECT_EQ(HelpBox(), nullptr);
}

// The three part labels are right-aligned: their words end at one right
// edge, however long each is.
static void expectRightAligned(isotopes::CarbonSymbolPage& p)
{
    const double right = p.Label7.Left() + p.Label7.Width();
    for (const Label* l : {&p.Label7, &p.Label8, &p.Label9}) {
        EXPECT_TRUE(l->Visible()) << l->Caption().toStdString();
        EXPECT_NEAR(l->Left() + l->Width(), right, 1) << l->Caption().toStdString();
        // The box is as wide as its text, within about a pixel, so lining up the boxes' right
        // edges lines up the words too.
        EXPECT_NEAR(l->Width(), textWidthPx(l->font(), l->Caption()) * kTwipsPerPixel, 16) << l->Caption().toStdString();
    }
    // With a shared right edge, the shorter Label8 has to start further right; equal starts would
    // mean left alignment.
    EXPECT_GT(p.Label8.Left(), p.Label7.Left());
}

TEST_F(IsotopesPages, Pages8And9AskAboutCarbonAndNameItsSymbolPartByPart)
{
    auto& p8 = open<frmIsotopes8>(QStringLiteral("frmIsotopes8"));
    EXPECT_EQ(p8.Label1[1].Caption(), QStringLiteral("ALL "));
    steps(p8, 4);
    // 6 counts the protons alone; the mass number asked for is 6 + 6 = 12.
    answer(p8.txtNumberGuess, QStringLiteral("6"));
    EXPECT_EQ(helpLine(4), QStringLiteral("(ie. 6 protons and"));
    answer(p8.txtNumberGuess, QStringLiteral("12"));
    EXPECT_TRUE(p8.lblPraise.Visible());
    next(p8);
    EXPECT_FALSE(p8.txtNumberGuess.Visible());
    expectNuclide(p8.Label6, "C", "6", "12", Yellow);
    for (int part = 0; part < 3; ++part) {
        next(p8);
        EXPECT_TRUE(arrowShown(p8.Line1, part * 3)) << part;
    }
    EXPECT_EQ(p8.Label7.ForeColor(), LightMagenta);
    EXPECT_DOUBLE_EQ(p8.Label9.FontSize(), 24);
    expectRightAligned(p8);
    next(p8);
    ASSERT_EQ(currentName(), QStringLiteral("frmIsotopes9"));

    auto* p9 = dynamic_cast<frmIsotopes9*>(current());
    ASSERT_NE(p9, nullptr);
    EXPECT_EQ(p9->Label3[1].Caption(), QStringLiteral("7 neutrons  "));
    steps(*p9, 2);
    // Measured before the captions change, to show that the new words are centred on the same
    // spot. The name hides the helper middle() for the rest of this test.
    const double middle = p9->Label4[0].Left() + p9->Label4[0].Width() / 2;
    // The first question wants the 6 protons and the second the mass number, 6 + 7 = 13; the wrong
    // tries are the 7 neutrons and then the protons alone.
    answer(p9->txtNumberGuess, QStringLiteral("7"));
    EXPECT_EQ(helpLine(1), QStringLiteral("have 6 PROTONS,"));
    EXPECT_EQ(helpLine(3), QStringLiteral("(otherwise they"));
    answer(p9->txtNumberGuess, QStringLiteral("6"));
    steps(*p9, 2);
    EXPECT_EQ(p9->Label4[1].Caption(), QStringLiteral("mass"));
    EXPECT_NEAR(p9->Label4[0].Left() + p9->Label4[0].Width() / 2, middle, 1);
    answer(p9->txtNumberGuess, QStringLiteral("6"));
    EXPECT_EQ(helpLine(5), QStringLiteral("neutrons (7)."));
    answer(p9->txtNumberGuess, QStringLiteral("13"));
    next(*p9);
    expectNuclide(p9->Label6, "C", "6", "13", Yellow);
    EXPECT_EQ(p9->Label5.Caption(), QStringLiteral("The symbol is . . ."));
    steps(*p9, 3);
    expectRightAligned(*p9);
    next(*p9);
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes10"));
}

TEST_F(IsotopesPages, Page10AsksWhatIsotopesShareWithAnswerButtons)
{
    auto& p = open<frmIsotopes10>(QStringLiteral("frmIsotopes10"));
    expectNuclide(p.lblSymbol1, "C", "6", "12", Yellow);
    expectNuclide(p.lblSymbol2, "C", "6", "13", Yellow);
    steps(p, 4);
    EXPECT_TRUE(p.ShapeClue[1].Visible());
    EXPECT_TRUE(p.Picture1[0].Visible());
    EXPECT_FALSE(p.Picture1[1].Visible());
    steps(p, 3);
    EXPECT_FALSE(p.Picture1[0].Visible());
    // Label3 and the answer buttons serve both questions, with the right button changing: 1 for
    // mass numbers, 0 for atomic numbers, since isotopes share the number of protons but not of
    // neutrons.
    EXPECT_EQ(p.Label3[1].Caption(), QStringLiteral("mass numbers "));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_EQ(helpLine(0), QStringLiteral("Isotopes have"));
    EXPECT_TRUE(p.CmdAnswer[0].Enabled());
    EXPECT_TRUE(p.CmdAnswer[1].Enabled());
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_EQ(p.CmdAnswer[0].BackColor(), 0x00A0A0);
    ASSERT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_EQ(p.Label3[1].Caption(), QStringLiteral("atomic numbers "));
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_EQ(helpLine(4), QStringLiteral("(atomic number)."));
    click(p.CmdAnswer[0]);
    settle();
    next(p);
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    steps(p, 2);
    EXPECT_TRUE(p.LabelClue[1].Visible());
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes11"));
}

TEST_F(IsotopesPages, Page11BuildsTheHydrogenIsotopesAndNamesThemFromTheirSymbols)
{
    auto& p = open<frmIsotopes11>(QStringLiteral("frmIsotopes11"));
    for (Shape& s : p.Shape1)
        EXPECT_TRUE(s.Visible());
    steps(p, 2);
    for (const char* wrong : {"01", "2", ""}) {
        answer(p.txtNumberGuess, QString::fromUtf8(wrong));
        EXPECT_EQ(helpLine(0), QStringLiteral("ALL hydrogen atoms")) << wrong;
    }
    // Wrong answers must not have brought on any of the pictures checked here; the right one shows
    // the first three at once.
    EXPECT_FALSE(p.Image1[0].Visible());
    answer(p.txtNumberGuess, QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p.Image1[i].Visible()) << i;
    steps(p, 4);
    EXPECT_TRUE(p.Image1[4].Visible());
    EXPECT_TRUE(p.Image1[5].Visible());
    EXPECT_TRUE(p.Label4[2].Visible());
    steps(p, 2);
    expectNuclide(p.Label6, "H", "1", "2", Yellow);
    EXPECT_EQ(p.lblPraise.Left(), p.Label5.Left());

    struct Wrong { int button; const char* line; };
    // The three naming questions show mass numbers 2, 1 and 3 in that order, and the right buttons
    // are 1, 0 and 2. For mass 2 the clues of both wrong names share the line at index 4 and
    // differ at index 1.
    for (const Wrong w : {Wrong{0, "Normal hydrogen"}, Wrong{2, "Tritium"}}) {
        click(p.CmdAnswer[w.button]);
        settle();
        EXPECT_EQ(helpLine(1), QString::fromUtf8(w.line));
        EXPECT_EQ(helpLine(4), QStringLiteral("of 2!!"));
    }
    click(p.CmdAnswer[1]);
    settle();
    next(p);
    expectNuclide(p.Label6, "H", "1", "1", Green);
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_EQ(helpLine(2), QStringLiteral("has only one"));
    click(p.CmdAnswer[0]);
    settle();
    next(p);
    expectNuclide(p.Label6, "H", "1", "3", Yellow);
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_EQ(helpLine(3), QStringLiteral("of 3?"));
    click(p.CmdAnswer[2]);
    settle();
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes12"));
}

TEST_F(IsotopesPages, Page12SumsUpAndLeadsBackToTheMenu)
{
    auto& p = open<frmIsotopes12>(QStringLiteral("frmIsotopes12"));
    next(p);
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral("Isotopes "));
    EXPECT_EQ(p.Label3.ForeColor(), Red);
    next(p);
    EXPECT_EQ(p.Label6[1].Caption(), QStringLiteral("neutrons"));
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    next(p);
    // The button already speaks of the menu, but one step of the page is left: the third press
    // stays here and the fourth leaves.
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes12"));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}
