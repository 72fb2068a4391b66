/*
 * Draws an atom as a set of concentric discs and names its parts one step at a time. The
 * constructor lays out the labels, discs, nucleus picture and pointer line, and ShowStep() then
 * shows, hides or recolours them according to StepCount. The cases build on each other: what one
 * step shows stays until a later one hides it, so they have to run in order from 0.
 */
#include "tutorials/ions/makeion3.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

REGISTER_PAGE(frmMakeIon3);

namespace {
constexpr double kCx = 5400, kCy = 6000;
} // namespace

frmMakeIon3::frmMakeIon3()
    : SteppedPage(makeIonChain(), "frmMakeIon3")
{
    design::text(Label1, {QStringLiteral("The electrons orbiting the nucleus do not fly around randomly."), 360, {},
                          {}, 1470, Alignment::Center, palette::Cyan, palette::SentencePoints, true});
    design::Lines lines;
    lines.add(Label2, {1830, {QStringLiteral("They are arranged in "), QStringLiteral("SHELLS"), QStringLiteral(".")},
                       {palette::Cyan, palette::Yellow, palette::Cyan}});

    const double diameters[5] = {1000, 1900, 2800, 3700, 4605};
    const Colour fills[5] = {palette::Black, palette::Yellow, palette::LightMagenta, palette::Green, palette::Orange};
    // Taking half the diameter off the centre keeps the discs concentric: for k = 4, d is 4605 and
    // the left edge is 5400 - 2302.5 = 3097.5. A shell's band is what its disc leaves uncovered
    // around the next smaller one, (1900 - 1000) / 2 = 450 wide for the first shell.
    for (int k = 4; k >= 0; --k) {
        const double d = diameters[k];
        Shape& s = Shape1.add(k);
        design::box(s, {kCx - d / 2, kCy - d / 2, d, d, fills[k], k == 0 ? palette::Black : palette::White,
                        ShapeKind::Circle});
    }
    design::picture(Image1, {"nuclei/6p6n.svg", kCx - 330, kCy - 330, 660, 660});

    design::text(Label3.add(0), {QStringLiteral("nucleus"), 2400, 9900, 3000, 735, Alignment::Left, palette::LightBlue});
    Line1.setEnds(kCx + 250, kCy - 250, 9850, 2770);
    Line1.setBorderColor(palette::LightBlue);
    Line1.setBorderWidth(2);
    Line1.setVisible(false);
    const char* names[4] = {"1st shell", "2nd shell", "3rd shell", "4th shell"};
    const Colour colours[4] = {palette::Yellow, palette::Magenta, palette::Green, palette::Orange};
    for (int k = 1; k <= 4; ++k)
        design::text(Label3.add(k), {QString::fromUtf8(names[k - 1]), 3500 + (k - 1) * 900.0, 9900, 3000, 735,
                                     Alignment::Left, colours[k - 1]});
}

void frmMakeIon3::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
        for (Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        Label3[0].setVisible(true);
        Line1.setVisible(true);
        Image1.setVisible(true);
        break;
    case 3:
        Label3[0].setVisible(false);
        Line1.setVisible(false);
        Label3[1].setVisible(true);
        Shape1[0].setVisible(true);
        Shape1[1].setVisible(true);
        break;
    case 4:
    case 5:
    case 6: {
        // The shell named before becomes a black disc with a white outline.
        const int k = StepCount - 2;
        // Step 4 gives k = 2: the name of shell 1 goes, disc 1 takes the page's background colour
        // and disc 2 appears behind it, which leaves a band (2800 - 1900) / 2 = 450 wide.
        Label3[k - 1].setVisible(false);
        Shape1[k - 1].setFillColor(BackColor());
        Label3[k].setVisible(true);
        Shape1[k].setVisible(true);
        break;
    }
    case 7:
        cmdGoFast_Click();
        break;
    }
}
