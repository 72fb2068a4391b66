/*
 * Explains beta decay through a small animated picture equation, followed by text panels and the
 * particle's labelled symbol. ShowStep drives the page, but step 4 hands the equation to
 * TimerEquation, which advances through its phases by itself. One of those phases starts Timer1,
 * which moves the electron until the glide is finished. Form_Load must have stored the start and
 * end of the glide before then. Several texts share the same area, so earlier ones are hidden
 * before later ones appear.
 */
#include "tutorials/radioactivity/radio13.h"
#include "shell/page_design.h"

#include "forms/basic.h"
#include "forms/pages.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio13);

namespace {
// The arrow and plus sign are centred on the particles: 3720 + 1200 / 2 = 4320.
constexpr double kEquationTop = 3720, kParticle = 1200, kEquationY = kEquationTop + kParticle / 2;
// The beta particle's symbol stands low enough that its mass number clears
// the sentence line above it; the arrows to its numbers go with it.
constexpr double kSymbolTop = 7020, kSymbolDrop = kSymbolTop - 6720;
} // namespace

frmRadio13::frmRadio13()
    : SteppedPage(radioChain(), "frmRadio13")
{
    radio::heading(ImageHeading, LabelHeading, Greek::Beta, QStringLiteral("-decay"), 120);
    radio::panel(ShapeClue, LabelClue, {QStringLiteral("          (beta) is the second letter of the Greek alphabet"),
                                        1200, 2040, 12870, 1080, Black, Cyan, false, Blue, 8});
    LabelClue.setWordWrap(false);
    radio::letterInGap(ImageBeta.add(0), Greek::Beta, LabelClue);

    // Beta stands before the sentence, which starts a letter's width in.
    design::text(Label3, {"-decay occurs when a neutron", 2040, 2400, 12270, {}, Alignment::Left});
    radio::letter(ImageBeta.add(1), Greek::Beta).Move(1800, 2100, 600, 600);
    design::text(Label4, {"splits into a proton and an electron.", 2775, 1740, 12930, {}, Alignment::Left});

    design::picture(ImageNeutron.add(0), {"atoms/neutron.svg", 1740, kEquationTop, kParticle, kParticle});
    // The second neutron and the proton have the same place and size, so swapping them looks like
    // one turning into the other. The electron, 600 wide at 4800, starts centred on them, whose
    // middle is at 5100.
    design::picture(ImageNeutron.add(1), {"atoms/neutron.svg", 4500, kEquationTop, kParticle, kParticle});
    design::picture(ImageProton, {"atoms/proton.svg", 4500, kEquationTop, kParticle, kParticle});
    design::picture(ImageElectron, {"atoms/electron.svg", 4800, kEquationTop + 300, 600, 600});
    // Line1 is shared by all the drawn signs, so their index ranges must not overlap. This arrow
    // starts at 0, the plus takes 3 and 4, and the later arrows start at 5 and 8.
    radio::arrowRight(Line1, 0, 3180, 4260, kEquationY);
    radio::plus(Line1, 3, 6300, kEquationY);
    // This tiny shape only marks where the electron's glide ends. Form_Load reads its position.
    design::placeholder(ShapeEnd, 7200, kEquationTop + 300, 15, 15);

    radio::panel(ShapePanel, LabelPanel, 0,
                 {QStringLiteral("The proton stays in the nucleus."), 600, 5400, 6900, 1800, Red, Black, true, Blue, 8});
    radio::panel(ShapePanel, LabelPanel, 1,
                 {QStringLiteral("The electron escapes from the nucleus, travelling at nearly the speed of light."),
                  7800, 5400, 6870, 3720, DarkBlue, White, true, Blue, 8});
    for (Shape& s : ShapePanel) {
        s.setBorderColor(Blue);
        s.setBorderWidth(8);
    }
    // The panel is 3720 high, but its sentence is held to 1800, which leaves the lower part for
    // Label8.
    LabelPanel[1].setHeight(1800);
    // The proton's one line stands in the middle of its panel.
    LabelPanel[0].Move(LabelPanel[0].Left(), 5400 + (1800 - lineHeightPx(LabelPanel[0].font()) * kTwipsPerPixel) / 2,
                       LabelPanel[0].Width(), lineHeightPx(LabelPanel[0].font()) * kTwipsPerPixel);
    design::text(Label8, {"This releases energy from the nucleus.", 7440, 8040, 6390, 1200, Alignment::Center, White, 24});
    // Made before the panels, it must lie over the one it is written on.
    Label8.ZOrder(0);

    design::texts(Label9, {{"An electron formed in this way", 5400},
                           {" is called a     -particle,", 6135},
                           {" and its symbol is ", 6870, 600, 7800, {}, Alignment::Right}});
    radio::letterInGap(ImageBeta.add(2), Greek::Beta, Label9[1]);
    radio::particleSymbol(ImageSymbol, LabelMass, LabelCharge, Greek::Beta, QStringLiteral("0"), QStringLiteral("-1"),
                          {9600, kSymbolTop});
    // The lower sentence keeps its place above the navigation buttons; its
    // arrow climbs less to the lowered charge.
    design::text(Label10, {"it has one negative charge", 8400, 600, 7200, {}, Alignment::Right, Yellow});
    // The drop is 7020 - 6720 = 300, so this line moves from 5700 to 6000 along with the symbol it
    // describes.
    design::text(Label11, {"it has almost no mass", 5700 + kSymbolDrop, 600, 7200, {}, Alignment::Right, Yellow});
    radio::arrow(Line1, 5, 7860, 8760, 8760, 8160 + kSymbolDrop);
    radio::arrow(Line1, 8, 7860, 6060 + kSymbolDrop, 8760, 6720 + kSymbolDrop);

    design::timer(TimerEquation, 300, [this] { TimerEquation_Timer(); });
    design::timer(Timer1, 50, [this] { Timer1_Timer(); });
}

void frmRadio13::Form_Load()
{
    // The glide's ends are read from the controls rather than written as numbers, so they follow
    // the layout. Here the electron goes from 4800 to 7200 at an unchanged height of 4020.
    SteppedPage::Form_Load();
    GlideSteps = 20;
    GlideTick = 0;
    GlideFromX = ImageElectron.Left();
    GlideFromY = ImageElectron.Top();
    GlideToX = ShapeEnd.Left();
    GlideToY = int(CInt(ShapeEnd.Top()));
}

void frmRadio13::ShowStep()
{
    switch (StepCount) {
    case 1:
        radio::showPanel(ShapeClue, LabelClue, true);
        ImageBeta[0].setVisible(true);
        break;
    case 2:
        radio::showPanel(ShapeClue, LabelClue, false);
        ImageBeta[0].setVisible(false);
        break;
    case 3:
        Label3.setVisible(true);
        ImageBeta[1].setVisible(true);
        ImageNeutron[0].setVisible(true);
        break;
    case 4:
        Label4.setVisible(true);
        // The phase is set before the timer starts. A tick at phase 0 would fall into the default
        // case and stop the timer at once.
        EquationPhase = 1;
        TimerEquation.setEnabled(true);
        break;
    case 5:
        radio::showPanel(ShapePanel[0], LabelPanel[0], true);
        break;
    case 6:
        radio::showPanel(ShapePanel[1], LabelPanel[1], true);
        break;
    case 7:
        Label8.setVisible(true);
        break;
    case 8:
        // The panels start at the same height, 5400, as the sentences of step 9, so they have to
        // go first.
        for (int k = 0; k < 2; ++k)
            radio::showPanel(ShapePanel[k], LabelPanel[k], false);
        Label8.setVisible(false);
        break;
    case 9:
        Label9[0].setVisible(true);
        Label9[1].setVisible(true);
        ImageBeta[2].setVisible(true);
        break;
    case 10:
        Label9[2].setVisible(true);
        // The list needs its type written out because it mixes Image and Label pointers, from
        // which no common element type can be deduced.
        for (Control* c : std::initializer_list<Control*>{&ImageSymbol, &LabelMass, &LabelCharge})
            c->setVisible(true);
        break;
    case 11:
        // Only the sentences go. The symbol stays up for the arrows of the next two steps to point
        // at.
        for (Label& l : Label9)
            l.setVisible(false);
        ImageBeta[2].setVisible(false);
        break;
    case 12:
        Label10.setVisible(true);
        design::showArrow(Line1, 5, true);
        break;
    case 13:
        Label11.setVisible(true);
        design::showArrow(Line1, 8, true);
        break;
    case 14:
        Label10.setVisible(false);
        Label11.setVisible(false);
        design::showArrow(Line1, 5, false);
        design::showArrow(Line1, 8, false);
        break;
    case 15:
        cmdGoFast_Click();
        break;
    }
}

void frmRadio13::TimerEquation_Timer()
{
    // Each tick performs one phase and moves on to the next. Phases 1 to 4 build the equation, and
    // the tick at phase 5 stops the timer.
    switch (EquationPhase) {
    case 1:
        design::showArrow(Line1, 0, true);
        break;
    case 2:
        ImageNeutron[1].setVisible(true);
        break;
    case 3:
        ImageNeutron[1].setVisible(false);
        ImageProton.setVisible(true);
        ImageElectron.setVisible(true);
        // The glide runs alongside the phases. With intervals of 50 and 300, about six glide ticks
        // pass before the plus sign appears, so the electron is still on its way to its place
        // beyond it.
        Timer1.setEnabled(true);
        break;
    case 4:
        radio::showLines(Line1, 3, 2, true);
        break;
    default:
        TimerEquation.setEnabled(false);
        break;
    }
    ++EquationPhase;
}

void frmRadio13::Timer1_Timer()
{
    // The count is raised first, so the first call passes 1. A false result from glideStep ends
    // the movement.
    ++GlideTick;
    if (!radio::glideStep(ImageElectron, GlideTick, int(GlideSteps), GlideFromX, GlideFromY, GlideToX, GlideToY))
        Timer1.setEnabled(false);
}
