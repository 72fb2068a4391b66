// Drive tests of the atoms tutorial, pages 10 to 15: every step, the orbits
// of helium, carbon and neon, the periodic table's two sweeps, the summary's
// way back to the menu, and timers that stop when a page is left.
#include "tutorials/atoms/atoms_page_test.h"

#include <QElapsedTimer>
#include <cmath>

#include "chemtext/model/elements.h"
#include "forms/pages.h"
#include "shell/palette.h"
#include "tutorials/atoms/atoms10.h"
#include "tutorials/atoms/atoms11.h"
#include "tutorials/atoms/atoms12.h"
#include "tutorials/atoms/atoms13.h"
#include "tutorials/atoms/atoms14.h"
#include "tutorials/atoms/atoms15.h"
#include "tutorials/common/orbit.h"

using namespace forms;
using namespace palette;

namespace {

// Shared helpers for the tests below. The orbit checks read OrbitState(), one state that is
// reached without naming a page, so each page's setup overwrites what the page before it left
// there. A check therefore holds only for the page opened or stepped last, and a test can still
// read the state after that page is gone.
class AtomsPages10To15 : public AtomsPageTest {
protected:
    // Keeps the order of the indexes given, because expectJoined compares each label with the one
    // before it. The pointers lead into the page's own control array, so they must not be used
    // once the page has been left.
    static std::vector<Label*> row(ControlArray<Label>& a, std::initializer_list<int> indexes)
    {
        std::vector<Label*> out;
        for (int i : indexes)
            out.push_back(&a[i]);
        return out;
    }
    static int shown(const ControlArray<Image>& images)
    {
        // Visible() counts as 0 or 1, so the sum is the number of pictures switched on. It doesn't
        // tell which ones they are; tests that care check the indexes as well.
        int n = 0;
        for (const Image& i : images)
            n += i.Visible();
        return n;
    }
    // The electron's middle on its circle round the orbit's centre.
    static void expectOnCircle(const Image& e, double radius, double tolerance = 0.01)
    {
        // Left and Top give the picture's corner, so half its width and height are added before
        // measuring the distance to the centre. A picture 200 wide at Left 1000 has its middle at
        // 1100.
        const orbit::State& s = OrbitState();
        EXPECT_NEAR(std::hypot(e.Left() + e.Width() / 2 - s.gCenterX, e.Top() + e.Height() / 2 - s.gCenterY),
                    radius, tolerance);
    }
    // Lets the event loop run, so that any timer still alive would fire.
    static void runFor(int ms)
    {
        // Waits by the clock rather than by a count of events. The 20 ms limit on each round lets
        // the loop look at the elapsed time again even when events keep coming.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The helium atom of pages 10, 11 and 15, set up from its pictures and
    // placed by one direct call.
    template <class Page>
    static void expectHeliumTurning(Page& p)
    {
        // Call this straight after the step that starts the orbit: it expects the starting angle
        // of 0.05, and one tick of the 100 ms timer would already have moved it on. It also leaves
        // the angle one tick further than it found it.
        const orbit::State& s = OrbitState();
        // The expected value is cut to float before the exact comparison; a double with more
        // digits would not equal a centre held in float precision.
        EXPECT_EQ(s.gCenterX, float(p.imgNeutron[0].Left()));
        // A top of 2400.5 gives 2400 and one of 2401.5 gives 2402, so the centre can lie half a
        // twip to either side of the picture's true top.
        EXPECT_EQ(s.gCenterY, CInt(p.imgProton[1].Top())); // halves to even
        EXPECT_DOUBLE_EQ(s.gAngle, 0.05);
        EXPECT_TRUE(p.Timer1.Enabled());
        EXPECT_EQ(p.Timer1.Interval(), 100);
        EXPECT_EQ(shown(p.imgElectron), 2);
        for (const Image& e : p.imgElectron)
            expectOnCircle(e, s.gRadius);
        // Right and left of the centre, nearly level with it.
        EXPECT_GT(p.imgElectron[0].Left(), s.gCenterX);
        EXPECT_LT(p.imgElectron[1].Left(), s.gCenterX);
        // Calling the handler directly gives exactly one tick without waiting for the timer.
        p.Timer1_Timer();
        // One tick adds 0.1 to 0.05. In binary that sum is not exactly the double written as 0.15,
        // hence the small tolerance.
        EXPECT_NEAR(OrbitState().gAngle, 0.15, 1e-12);
        for (const Image& e : p.imgElectron)
            expectOnCircle(e, s.gRadius);
    }
};

} // namespace

// Opens each page three times, once for each navigation button, since a click on any of them
// leaves the page. Unlike expectRoads, it also checks the colour of the Quit button.
TEST_F(AtomsPages10To15, EveryPageHasItsCaptionAndItsButtonsLeadOnBackAndHome)
{
    // One row for each page: its number, its caption, and the pages that Go Back and Go Fast lead
    // to. Quit needs no column, because it leads to MainMenu from every page here.
    struct Road { int page; const char* caption; const char* back; const char* skip; };
    const Road roads[] = {
        {10, "Atoms, Elements and Compounds 10", "frmAtoms9", "frmAtoms11"},
        {11, "Atoms, Elements and Compounds 11", "frmAtoms10", "frmAtoms12"},
        {12, "Atoms, Elements and Compounds 12", "frmAtoms11", "frmAtoms13"},
        {13, "Atoms, Elements and Compounds 13", "frmAtoms12", "frmAtoms14"},
        {14, "Atoms, Elements and Compounds 14", "frmAtoms13", "frmAtoms15"},
        {15, "Atoms, Elements and Compounds 15 - Summary", "frmAtoms14", "MainMenu"},
    };
    for (const Road& r : roads) {
        const QString name = QStringLiteral("frmAtoms%1").arg(r.page);
        for (int button = 0; button < 3; ++button) {
            auto& page = open<SteppedPage>(name);
            EXPECT_EQ(page.Caption(), QString::fromUtf8(r.caption));
            // Page 14 is the one exception, with the brighter red.
            EXPECT_EQ(page.cmdQuit.BackColor(), r.page == 14 ? NavigationBrightRed : NavigationRed);
            CommandButton& b = button == 0 ? page.cmdGoBack : button == 1 ? page.cmdGoFast : page.cmdQuit;
            click(b);
            // The click may have unloaded the page, and settle() carries out the deletion. From
            // here on page and b must not be touched, so the checks below go by name.
            settle();
            const char* expected = button == 0 ? r.back : button == 1 ? r.skip : "MainMenu";
            EXPECT_EQ(currentName(), QString::fromUtf8(expected)) << r.page << " button " << button;
            // The page left must really be unloaded. If it were merely hidden, the next round
            // could meet it again in its old state.
            EXPECT_EQ(Pages::find(name), nullptr);
            // Removes the page the button led to, so that it is not still loaded when its own turn
            // comes.
            Pages::unloadAll();
            settle();
        }
    }
}

TEST_F(AtomsPages10To15, Page9LeadsOnToPage10)
{
    auto& p = open<SteppedPage>(QStringLiteral("frmAtoms9"));
    // The count must be exact. With fewer clicks page 9 would still be showing, and one more would
    // click a button of a page already gone.
    steps(p, 11);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms10"));
}

TEST_F(AtomsPages10To15, Page10BuildsTheHeliumNucleusAndSetsItsElectronsTurning)
{
    auto& p = open<frmAtoms10>(QStringLiteral("frmAtoms10"));
    // Label1 holds two separate lines of text, 0 to 4 and 5 to 7. They are checked apart because
    // label 5 doesn't continue where label 4 ends.
    expectJoined(row(p.Label1, {0, 1, 2, 3, 4}));
    expectJoined(row(p.Label1, {5, 6, 7}));
    for (const Label& l : p.Label1)
        EXPECT_TRUE(l.Visible());
    EXPECT_EQ(p.Label1[1].ForeColor(), Red);
    EXPECT_EQ(p.Label1[3].ForeColor(), Green);
    EXPECT_EQ(p.Label1[6].ForeColor(), Yellow);
    EXPECT_EQ(shown(p.imgProton) + shown(p.imgNeutron) + shown(p.imgElectron), 0);
    EXPECT_FALSE(p.Timer1.Enabled());
    // Set up at load from the pictures: 1912.5 as designed, less the half
    // twip the centre may lose when it is rounded after the layout.
    EXPECT_FLOAT_EQ(OrbitState().gRadius,
                    float(OrbitState().gCenterY - p.imgElectron[0].Top() - p.imgElectron[0].Height() / 2));
    EXPECT_NEAR(OrbitState().gRadius, 1912.5, 0.5);
    // The angle is 0 after loading even if an earlier page left another value in the shared state.
    // It becomes 0.05 only when the orbit starts on the fourth click.
    EXPECT_EQ(OrbitState().gAngle, 0);

    next(p);
    EXPECT_TRUE(p.Label2[0].Visible() && p.Label2[1].Visible());
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral("NUCLEUS."));
    EXPECT_EQ(p.Label2[1].ForeColor(), Yellow);
    expectJoined(row(p.Label2, {0, 1}));
    next(p);
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("The nucleus of a helium atom has 2 protons"));
    EXPECT_TRUE(p.Label3.Visible());
    EXPECT_EQ(shown(p.imgProton), 2);
    EXPECT_EQ(shown(p.imgNeutron), 0);
    // Visible() alone would pass for a picture that is covered or empty. This looks at the
    // rendered page and needs more than 20 pixels of exactly this colour inside the picture's
    // rectangle.
    EXPECT_TRUE(shows(p, p.imgProton[0], 0x2a30f0)); // the proton's red
    next(p);
    EXPECT_TRUE(p.Label4.Visible());
    EXPECT_EQ(shown(p.imgNeutron), 2);
    EXPECT_EQ(shown(p.imgElectron), 0);
    next(p);
    // The fourth click takes the neutron sentence away and reuses Label3 for the electrons, so its
    // caption is checked again here.
    EXPECT_FALSE(p.Label4.Visible());
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("2 electrons orbit around the helium nucleus."));
    expectHeliumTurning(p);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms11"));
}

// Uses the real timers, since calling the handlers directly could not show that a timer has
// stopped.
TEST_F(AtomsPages10To15, OrbitTimersStopWhenThePageIsLeft)
{
    auto& p = open<frmAtoms10>(QStringLiteral("frmAtoms10"));
    steps(p, frmAtoms10::kOrbitStep);
    // At 100 ms a tick, 250 ms leaves room for two. One is enough to pass the check below, as it
    // takes the angle from 0.05 to 0.15.
    runFor(250); // the real timer turns the atom
    EXPECT_GT(OrbitState().gAngle, 0.1);
    // Go Fast would not do here: it opens page 11, whose own orbit runs from the start and moves
    // the same shared angle.
    click(p.cmdQuit);
    settle();
    // Read only after settle(), so that a tick delivered while the page was closing is not
    // mistaken for a timer still running.
    const double angle = OrbitState().gAngle;
    runFor(250);
    // Exact equality is right even for a double, because the value must not have been written at
    // all.
    EXPECT_EQ(OrbitState().gAngle, angle);

    auto& p13 = open<frmAtoms13>(QStringLiteral("frmAtoms13"));
    // Neon turns on Timer2, not on the Timer1 tested above, so this part covers the other timer.
    // Go Back leads to page 12, which has no orbit of its own to disturb the angle.
    steps(p13, frmAtoms13::kNeonOrbitStep);
    click(p13.cmdGoBack);
    settle();
    const double neon = OrbitState().gAngle;
    runFor(250);
    EXPECT_EQ(OrbitState().gAngle, neon);
}

TEST_F(AtomsPages10To15, Page11TurnsFromTheStartAndAddsOneSentenceAStep)
{
    auto& p = open<frmAtoms11>(QStringLiteral("frmAtoms11"));
    EXPECT_EQ(shown(p.imgProton) + shown(p.imgNeutron), 4);
    EXPECT_NEAR(OrbitState().gRadius, 1912.5, 0.5);
    // Must come before the first click, while the angle still has its starting value; this page
    // turns its electrons as soon as it opens.
    expectHeliumTurning(p);
    // Runs in step with texts: click k shows sentences[k] with the words of texts[k].
    const Label* sentences[4] = {&p.Label1[0], &p.Label2[0], &p.Label3, &p.Label4};
    const char* texts[4] = {
        "Almost all of the mass of the atom is made up of the protons and neutrons in the nucleus.",
        "The electrons are so small and light that they don't make any difference to the mass of the atom.",
        "However, almost all of the space in the atom is taken up by the tiny moving electrons.",
        "The nucleus takes up only a tiny space in the middle of the atom.",
    };
    for (int k = 0; k < 4; ++k) {
        // Checked before the click, so a sentence that appears a step too early fails here.
        EXPECT_FALSE(sentences[k]->Visible()) << k;
        next(p);
        EXPECT_TRUE(sentences[k]->Visible()) << k;
        EXPECT_EQ(sentences[k]->Caption(), QString::fromUtf8(texts[k]));
        // Nothing is cut off: every line fits the label's height.
        EXPECT_LE(sentences[k]->layoutLines().size() * lineHeightPx(sentences[k]->font()) * 15,
                  sentences[k]->Height());
    }
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms12"));
}

TEST_F(AtomsPages10To15, Page12CountsTheProtonsUpToUranium)
{
    auto& p = open<frmAtoms12>(QStringLiteral("frmAtoms12"));
    // All eight words of the reminder show, the full stop included.
    const char* words[8] = {"Remember, an", "element", "is a substance", "which is made up of only", "one",
                            "type of", "atom", "."};
    // Stops the test if the count is wrong, because the loop below reads elements 0 to 7.
    ASSERT_EQ(p.Label1.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p.Label1[i].Caption(), QString::fromUtf8(words[i]));
        EXPECT_TRUE(p.Label1[i].Visible()) << i;
        EXPECT_EQ(p.Label1[i].ForeColor(), i == 1 || i == 4 || i == 6 ? Yellow : Cyan) << i;
    }
    // The words stand a blank apart, never overlapping.
    for (int i : {1, 2, 4, 6})
        EXPECT_GT(p.Label1[i].Left(), p.Label1[i - 1].Left() + p.Label1[i - 1].Width());
    // and the full stop keeps to its word.
    EXPECT_DOUBLE_EQ(p.Label1[7].Left(), p.Label1[6].Left() + p.Label1[6].Width());
    EXPECT_EQ(shown(p.imgProton), 0);
    next(p);
    EXPECT_EQ(p.Label2[1].ForeColor(), Red);
    for (const Label& l : p.Label2)
        EXPECT_TRUE(l.Visible());
    next(p);
    EXPECT_TRUE(p.Label3.Visible());
    // What one click must show. The number shown is the total of protons on the page, not how many
    // the click adds: carbon has 6, and oxygen's 8 include those.
    struct Example { const char* name; const char* number; const char* protons; Colour colour; int shown; };
    // The blanks at the ends of the texts matter. The four labels are joined edge to edge, so the
    // gap between two words has to be part of a caption.
    const Example examples[] = {
        {"Hydrogen ", "1 ", "proton.", White, 1}, {"Helium ", "2 ", "protons.", Yellow, 2},
        {"Carbon ", "6 ", "protons.", Grey, 6},    {"Oxygen ", "8 ", "protons.", Red, 8},
        {"Uranium ", "92 ", "protons.", 0x0088FF, 92},
    };
    for (const Example& e : examples) {
        next(p);
        EXPECT_EQ(p.Label4[0].Caption(), QString::fromUtf8(e.name));
        EXPECT_EQ(p.Label4[1].Caption(), QStringLiteral("atoms have "));
        EXPECT_EQ(p.Label4[2].Caption(), QString::fromUtf8(e.number));
        EXPECT_EQ(p.Label4[3].Caption(), QString::fromUtf8(e.protons));
        EXPECT_EQ(p.Label4[0].ForeColor(), e.colour);
        EXPECT_EQ(p.Label4[2].ForeColor(), e.colour);
        EXPECT_EQ(p.Label4[1].ForeColor(), Cyan);
        // Checked again for each element, because the same four labels get new captions and must
        // be moved: "92 " is wider than "1 ".
        expectJoined(row(p.Label4, {0, 1, 2, 3}));
        // Together with the loop below this proves exactly which protons show. For carbon, six are
        // visible and 0 to 5 are among them, so no later one can be.
        EXPECT_EQ(shown(p.imgProton), e.shown) << e.name;
        for (int i = 0; i < e.shown; ++i)
            EXPECT_TRUE(p.imgProton[i].Visible()) << i;
    }
    // The rows of 21 stand two above and two below the line.
    EXPECT_LT(p.imgProton[29].Top() + p.imgProton[29].Height(), p.Label4[0].Top());
    // The 92 protons are 8 and four rows of 21. Index 8 + 21 = 29 opens the second row and 8 + 42
    // = 50 the third, the first one below the line.
    EXPECT_GT(p.imgProton[50].Top(), p.Label4[0].Top() + p.Label4[0].Height());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms13"));
    // Coming back starts the count again from none.
    click(dynamic_cast<SteppedPage*>(current())->cmdGoBack);
    settle();
    // Going back makes a new page, so p can no longer be used and the current page has to be
    // looked up.
    auto* again = dynamic_cast<frmAtoms12*>(current());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shown(again->imgProton), 0);
    // The first two clicks show only text; the third brings hydrogen and its single proton.
    steps(*again, 3);
    EXPECT_EQ(shown(again->imgProton), 1);
}

TEST_F(AtomsPages10To15, Page13TurnsCarbonThenNeonOnTwoShells)
{
    auto& p = open<frmAtoms13>(QStringLiteral("frmAtoms13"));
    // With a single label there is no neighbour to compare, so this checks only that its width
    // fits its caption and that it stays on one line.
    expectJoined({&p.Label1[0]});
    EXPECT_EQ(p.Label1[1].ForeColor(), Yellow);
    EXPECT_EQ(p.Label1[3].ForeColor(), Red);
    EXPECT_EQ(p.Label1[8].ForeColor(), BrightBlue);
    for (const Label& l : p.Label1)
        EXPECT_TRUE(l.Visible());
    EXPECT_EQ(shown(p.imgElectron), 0);
    next(p);
    EXPECT_TRUE(p.Image1.Visible());
    next(p);
    EXPECT_TRUE(p.Image2.Visible());
    next(p);
    EXPECT_TRUE(p.Image3[0].Visible());
    for (int i : {0, 1, 2})
        EXPECT_TRUE(p.Label2[i].Visible());
    // The red 6 lies exactly over the 6 of "has 6 protons,".
    EXPECT_DOUBLE_EQ(p.Label2[2].Left(),
                     p.Label2[1].Left() + textWidthPx(p.Label2[1].font(), QStringLiteral("has ")) * 15);
    EXPECT_EQ(p.Label2[2].ForeColor(), Red);
    next(p);
    EXPECT_FALSE(p.Image3[0].Visible());
    EXPECT_TRUE(p.Image3[1].Visible());
    EXPECT_TRUE(p.Label2[3].Visible());
    // The fourth click shows the second shell but doesn't start the orbit yet.
    EXPECT_FALSE(p.Timer1.Enabled());

    next(p); // carbon's orbit
    EXPECT_TRUE(p.Label2[4].Visible() && p.Label2[5].Visible());
    EXPECT_EQ(p.Label2[5].ForeColor(), BrightBlue);
    // A reference, not a copy, so the later reads of s see each tick and the change to neon.
    const orbit::State& s = OrbitState();
    EXPECT_EQ(s.gRadius, 705);
    // The outer shell has twice the radius of the inner one, 2 * 705.
    EXPECT_EQ(s.gLRadius, 1410);
    EXPECT_EQ(s.gCenterX, float(p.Image3[0].Left() + 352.5));
    EXPECT_DOUBLE_EQ(s.gAngle, 0.05);
    EXPECT_TRUE(p.Timer1.Enabled());
    EXPECT_FALSE(p.Timer2.Enabled());
    // Carbon has two electrons on the inner shell, indexes 0 and 1, and four on the outer. Neon
    // below uses the same pictures with eight on the outer, ten in all.
    EXPECT_EQ(shown(p.imgElectron), 6);
    for (int i = 0; i < 6; ++i)
        expectOnCircle(p.imgElectron[i], i < 2 ? 705 : 1410, 1.5);
    p.Timer1_Timer();
    EXPECT_NEAR(s.gAngle, 0.15, 1e-12);

    next(p);
    // The carbon orbit must stop before neon is built up. A timer left running would go on moving
    // the shared angle and the same electron pictures.
    EXPECT_FALSE(p.Timer1.Enabled());
    EXPECT_EQ(shown(p.imgElectron), 0);
    EXPECT_FALSE(p.Image3[0].Visible() || p.Image3[1].Visible());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(p.Label2[i].Visible()) << i;
    for (int i : {6, 7, 8})
        EXPECT_TRUE(p.Label2[i].Visible()) << i;
    EXPECT_EQ(p.Label2[6].Caption(), QStringLiteral(" A neon atom "));
    EXPECT_TRUE(p.Image4[0].Visible());
    next(p);
    EXPECT_TRUE(p.Image4[1].Visible() && !p.Image4[0].Visible());
    EXPECT_TRUE(p.Label2[9].Visible());

    next(p); // neon's orbit starts again at the first step
    EXPECT_TRUE(p.Label2[10].Visible() && p.Label2[11].Visible());
    // Carbon's tick had taken the angle to 0.15, so this shows that neon's step sets it back.
    EXPECT_DOUBLE_EQ(s.gAngle, 0.05);
    EXPECT_TRUE(p.Timer2.Enabled());
    // Both timers advance the one shared angle, so with both running neon would turn too fast.
    EXPECT_FALSE(p.Timer1.Enabled());
    EXPECT_EQ(shown(p.imgElectron), 10);
    for (int i = 0; i < 10; ++i)
        expectOnCircle(p.imgElectron[i], i < 2 ? 705 : 1410);
    p.Timer2_Timer();
    EXPECT_NEAR(s.gAngle, 0.15, 1e-12);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms14"));
}

TEST_F(AtomsPages10To15, Page13EnteredFromPage14ShowsNoElectron)
{
    auto& p14 = open<frmAtoms14>(QStringLiteral("frmAtoms14"));
    click(p14.cmdGoBack);
    settle();
    auto* p = dynamic_cast<frmAtoms13*>(current());
    ASSERT_NE(p, nullptr);
    // Coming back from page 14 starts page 13 from its first step, not from the neon orbit it
    // ended with. Both timers must be off and the electrons hidden until their steps are reached.
    EXPECT_EQ(p->StepCount, 0);
    EXPECT_EQ(shown(p->imgElectron), 0);
    EXPECT_FALSE(p->Timer1.Enabled() || p->Timer2.Enabled());
}

TEST_F(AtomsPages10To15, Page14SweepsNumbersThenSymbolsAcrossTheTable)
{
    auto& p = open<frmAtoms14>(QStringLiteral("frmAtoms14"));
    // Clicks without running the event loop, so that only the ticks below
    // move the sweeps.
    auto next = [](frmAtoms14& page) { click(page.cmdContinue); };
    EXPECT_TRUE(p.Label1.Visible());
    // The index of a box is its atomic number, so the loop starts at 1 and ends at 118.
    for (int z = 1; z <= 118; ++z) {
        EXPECT_EQ(p.LabelPTBox[z].Caption(), QString::number(z));
        EXPECT_EQ(p.LabelPTBox[z].ToolTipText().toStdString(), std::string(elements::element(z).name));
        EXPECT_FALSE(p.LabelPTBox[z].Visible());
    }
    next(p);
    EXPECT_TRUE(p.Label2.Visible() && p.Label3.Visible());
    EXPECT_EQ(p.Label3.ForeColor(), Yellow);
    for (const Label& box : p.LabelPTBox) {
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.ForeColor(), Black);
        EXPECT_EQ(box.BackStyle(), 0);
    }
    next(p); // the number sweep
    EXPECT_TRUE(p.ShapeClue[0].Visible() && p.LabelClue[0].Visible());
    EXPECT_EQ(p.LabelClue[0].Caption(), QStringLiteral("These numbers are the atomic numbers of the elements."));
    EXPECT_TRUE(p.TimerAppearNumbers.Enabled());
    EXPECT_EQ(p.TimerAppearNumbers.Interval(), 10);
    // The test gives the ticks itself: the real timers must not add theirs
    // while events are processed, however slow the machine.
    p.TimerAppearNumbers.setInterval(3600000);
    // This is one hour in milliseconds. The symbols' timer is slowed already here, before its own
    // step switches it on.
    p.TimerAppearSymbols.setInterval(3600000);
    // Each tick lights one box, starting with number 1, so fifty ticks light 1 to 50 and box 51 is
    // still black.
    for (int k = 0; k < 50; ++k)
        p.TimerAppearNumbers_Timer();
    EXPECT_EQ(p.LabelPTBox[50].ForeColor(), Yellow);
    EXPECT_EQ(p.LabelPTBox[51].ForeColor(), Black);
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible() || p.LabelClue[0].Visible());
    EXPECT_EQ(p.LabelPTBox[50].ForeColor(), Yellow); // hiding a clue leaves the table
    next(p); // the symbol sweep starts while the numbers still run
    EXPECT_TRUE(p.ShapeClue[1].Visible());
    // The two sweeps run side by side, each with its own timer; starting the symbols must not stop
    // or restart the numbers.
    EXPECT_TRUE(p.TimerAppearSymbols.Enabled() && p.TimerAppearNumbers.Enabled());
    // The numbers have had 50 + 118 = 168 ticks by the end, more than there are boxes, so their
    // handler is called beyond the end of its sweep as well. The symbols get exactly 118.
    for (int k = 0; k < 118; ++k) {
        p.TimerAppearNumbers_Timer();
        p.TimerAppearSymbols_Timer();
    }
    // The numbers passed 118 and stopped; the symbols reached 118 and stop
    // on their next tick.
    EXPECT_FALSE(p.TimerAppearNumbers.Enabled());
    EXPECT_TRUE(p.TimerAppearSymbols.Enabled());
    p.TimerAppearSymbols_Timer();
    EXPECT_FALSE(p.TimerAppearSymbols.Enabled());
    for (int z = 1; z <= 118; ++z) {
        EXPECT_EQ(p.LabelPTBox[z].ForeColor(), Yellow) << z;
        EXPECT_TRUE(p.LabelSymbol[z].Visible()) << z;
        EXPECT_EQ(p.LabelSymbol[z].ForeColor(), White);
    }
    for (const Label& g : p.LabelPTGroupNumber)
        EXPECT_FALSE(g.Visible());
    next(p);
    EXPECT_FALSE(p.ShapeClue[1].Visible());
    next(p);
    EXPECT_TRUE(p.ShapeClue[2].Visible() && p.LabelClue[2].Visible());
    EXPECT_EQ(p.LabelClue[2].FontSize(), 27.75);
    EXPECT_EQ(p.LabelClue[2].ForeColor(), DarkBlue);
    for (const Label& clue : p.LabelClue) // every clue fits its box
        EXPECT_LE(clue.layoutLines().size() * lineHeightPx(clue.font()) * 15, clue.Height());
    next(p);
    EXPECT_FALSE(p.ShapeClue[2].Visible());
    // Closing the last clue must leave the finished table as it was; one symbol stands for all.
    EXPECT_TRUE(p.LabelSymbol[26].Visible());
    // The local next hides the fixture's, so the name is qualified. This click leaves the page and
    // needs the settle() that the local one leaves out.
    AtomsPageTest::next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms15"));
}

TEST_F(AtomsPages10To15, Page14LetsTheRealTimersSweepAndStop)
{
    auto& p = open<frmAtoms14>(QStringLiteral("frmAtoms14"));
    steps(p, frmAtoms14::kSymbolsStep);
    QElapsedTimer t;
    t.start();
    // The ten seconds are a limit, not a wait: the loop ends as soon as both timers are off, and a
    // sweep that never stops fails below instead of hanging the test.
    while ((p.TimerAppearNumbers.Enabled() || p.TimerAppearSymbols.Enabled()) && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(p.TimerAppearNumbers.Enabled() || p.TimerAppearSymbols.Enabled());
    // Each index ends two past the last element, 118, so a change to where a sweep starts or stops
    // shows up here.
    EXPECT_EQ(p.NumberIndex, 120);
    EXPECT_EQ(p.SymbolIndex, 120);
    EXPECT_TRUE(shows(p, p.LabelSymbol[118], White));
}

TEST_F(AtomsPages10To15, Page15SumsUpAndReturnsToTheMenu)
{
    auto& p = open<frmAtoms15>(QStringLiteral("frmAtoms15"));
    EXPECT_TRUE(p.Label1.Visible());
    // The orbit is measured when the page loads, although the electrons stay hidden until the
    // sixth click.
    EXPECT_NEAR(OrbitState().gRadius, 1912.5, 0.5);
    next(p);
    expectJoined(row(p.Label2, {0, 1, 2, 3}));
    EXPECT_EQ(p.Label2[0].ForeColor(), Yellow);
    EXPECT_EQ(p.Label2[2].ForeColor(), Yellow);
    next(p);
    expectJoined(row(p.Label3, {0, 1, 2, 3}));
    EXPECT_EQ(p.Label3[2].Caption(), QStringLiteral("2 or more "));
    EXPECT_EQ(p.Label3[2].ForeColor(), Orange);
    next(p);
    EXPECT_TRUE(p.Label4.Visible());
    next(p);
    expectJoined(row(p.Label5, {0, 1, 2, 3}));
    EXPECT_EQ(p.Label5[0].ForeColor(), Red);
    EXPECT_EQ(shown(p.imgProton), 2);
    next(p);
    expectJoined(row(p.Label6, {0, 1, 2, 3}));
    EXPECT_EQ(p.Label6[2].ForeColor(), DarkGreen);
    EXPECT_EQ(shown(p.imgNeutron), 2);
    EXPECT_EQ(shown(p.imgElectron), 0);
    next(p);
    EXPECT_TRUE(p.Label8.Visible());
    expectJoined(row(p.Label7, {0, 1, 2, 3, 4}));
    EXPECT_EQ(p.Label7[1].ForeColor(), BrightBlue);
    EXPECT_EQ(p.Label7[3].ForeColor(), BrightBlue);
    // Comes straight after the sixth click, before anything else can run the event loop and let
    // the timer tick.
    expectHeliumTurning(p);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to continue"));
    // The seventh click only changes the button's caption and colour; it takes an eighth to go to
    // the menu.
    next(p);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), Orange);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}
