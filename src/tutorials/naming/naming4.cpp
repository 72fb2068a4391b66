/*
 * Shows what table salt is made of and animates chlorine as green dots drifting to the left. Step
 * 2 reveals Picture1 and starts Timer1; each tick then asks the GasStrip for a batch of dots and
 * plots them, until the strip reports that it has finished. The strip is set up in
 * beforeFirstStep, ahead of the steps that use it.
 */
#include "tutorials/naming/naming4.h"
#include "shell/page_design.h"

#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut4);

namespace {
// The strip moves this many pixels to the left on every tick.
constexpr double kGasMove = -3;
} // namespace

frmNCTut4::frmNCTut4()
    : SteppedPage(namingChain(), "frmNCTut4")
{
    setScaleMode(ScaleMode::Pixels);
    // Measurements are written in twips and converted for this page, whose scale was set to pixels
    // just before.
    const auto px = [this](double twips) { return design::fromTwips(*this, twips); };

    design::picture(imgTableSalt, {"compounds/table_salt.svg", px(360), px(360), px(2535), px(2535), true});
    design::text(Label1.add(0), {"Common table salt is made up of", px(1200), px(3120), px(11550)});

    design::text(Label2.add(0), {"sodium ", px(2640), px(3120), px(8760), {}, Alignment::Center, Yellow});
    design::text(Label3.add(0), {"(a metal which explodes in water)", px(3375), px(3120), px(8760)});
    design::picture(imgSodium, {"compounds/sodium.svg", px(12120), px(2400), px(2535), px(2535)});

    // These pieces follow "sodium " in Label2 but form a group of their own, so step 2 joins them
    // without moving label 0.
    andChlorine.add(Label2, {px(4320), {"and ", "chlorine"}, {Cyan, Green}, px(3120), px(8760)});
    design::text(Label3.add(1), {"(a poisonous green gas)", px(7200), px(3120), px(8760)});

    design::placeholder(Shape1, px(1080), px(5160), px(1335), px(1815));
    Picture1.Move(px(15), px(5130), px(15240), px(1815));
    Picture1.setBackColor(Black);
    Picture1.setBorderStyle(0);
    Picture1.setScaleMode(ScaleMode::Pixels);
    Picture1.setAutoRedraw(true);
    Picture1.setTabStop(false);
    Picture1.setVisible(false);

    design::timer(Timer1, 50, [this] { Timer1_Timer(); });
}

void frmNCTut4::beforeFirstStep()
{
    // The cloud starts at the picture's own right edge, so its first dots
    // are seen at once on any screen.
    const double width = Shape1.Width();
    // At 15 twips to a pixel the picture is 1016 wide and the shape 89, so the strip starts at 927
    // and is at 924 after one move.
    gas = naming::GasStrip(Picture1.ScaleWidth() - width, width, int(CInt(Shape1.Height())), kGasMove,
                           Picture1.ScaleWidth());
}

void frmNCTut4::Timer1_Timer()
{
    std::array<naming::GasDot, naming::GasStrip::DotsPerTick> dots{};
    if (!gas.tick(ProgramRandom(), dots)) {
        // A false result means the strip is done, so the timer stops itself and this tick draws
        // nothing.
        Timer1.setEnabled(false);
        return;
    }
    for (const naming::GasDot& d : dots)
        Picture1.PSet(d.x, d.y, Green);
}

void frmNCTut4::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1[0].setVisible(true);
        break;
    case 1:
        Label2[0].setVisible(true);
        Label3[0].setVisible(true);
        imgSodium.setVisible(true);
        break;
    case 2:
        andChlorine.joinAndShow(*this);
        Label3[1].setVisible(true);
        Picture1.setVisible(true);
        Timer1.setEnabled(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
