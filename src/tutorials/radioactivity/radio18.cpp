/*
 * Plays out the decay of cobalt-60 to nickel-60 as pictures with the matching nuclide symbols
 * below. The constructor places the controls, ShowStep reveals them, and steps 2 and 3 each start
 * a timer that carries on between clicks. One timer glides the electron away from the nickel
 * nucleus, the other moves an opening along the strips that cover the gamma wave. The steps set
 * the glide and strip counters before they enable the timer that reads them.
 */
#include "tutorials/radioactivity/radio18.h"
#include "shell/page_design.h"

#include "chemtext/nuclides.h"
#include "forms/basic.h"
#include "forms/pages.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio18);

namespace {
// The wave lies under 34 strips, and at most 5 of them are open at a time.
constexpr int kStrips = 34, kOpening = 5;
constexpr double kPictureY = 4380, kSymbolTop = 5700, kSymbolY = 6600;
constexpr double kGammaPlusX = 8880;
constexpr double kWaveLeft = 9360, kWaveWidth = 5760, kWaveHeight = 840;

// Seven helium nuclei in a round cluster about (x, y).
void cluster(ControlArray<Image>& images, double x, double y)
{
    // The circle's radius, 640, is a little less than a picture's width of 720, so neighbouring
    // nuclei overlap and the cluster looks packed.
    const double he = 720, r = 640;
    design::picture(images.add(0), {"nuclei/2p2n.svg", x - he / 2, y - he / 2, he, he});
    for (int k = 0; k < 6; ++k) {
        // Steps of 60 degrees put six nuclei around the middle one. Picture 0 is the middle, so
        // the ring takes indices 1 to 6.
        const double a = k * 3.14159265 / 3;
        design::picture(images.add(k + 1), {"nuclei/2p2n.svg", x + r * std::cos(a) - he / 2,
                                             y + r * std::sin(a) - he / 2, he, he});
    }
}

} // namespace

frmRadio18::frmRadio18()
    : SteppedPage(radioChain(), "frmRadio18")
{
    design::text(Label1, {"For example . . .", 240, 1200, 6000, {}, Alignment::Left, Cyan, 30, true});
    design::text(Label2, {"Cobalt-60 decays by emitting a    -particle", 975});
    radio::letterInGap(ImageGreek.add(0), Greek::Beta, Label2);
    design::text(Label3, {"The unstable Nickel nucleus then emits a    -ray.", 1710});
    radio::letterInGap(ImageGreek.add(1), Greek::Gamma, Label3);
    design::text(Label4, {"Gamma-rays are not particles, so the mass number and atomic number of the nickel nucleus "
                          "stay the same.",
                          7680, {}, {}, 1350});

    // The gamma ray leaves the nickel nucleus: the wave runs on in the
    // picture row after the last plus sign, to the page's right margin, and
    // its cover strips tile it exactly, so every strip that opens shows wave.
    design::picture(ImageGammaWave, {"radio/gamma_wave.svg", kWaveLeft, kPictureY - kWaveHeight / 2, kWaveWidth,
                                     kWaveHeight, true});
    // 5760 / 34 is about 169.4 per strip. Each strip is drawn 15 wider than that, so it overlaps
    // the next one. Strips count from 1 because the timer raises WaveStrip before using it as an
    // index.
    const double pitch = kWaveWidth / kStrips;
    for (int k = 1; k <= kStrips; ++k)
        design::box(ShapeWaveCover.add(k), {kWaveLeft + pitch * (k - 1), kPictureY - kWaveHeight / 2 - 360, pitch + 15,
                                            kWaveHeight + 495, Black, Black, ShapeKind::Rectangle, true});

    cluster(ImageCobalt, 1680, kPictureY);
    cluster(ImageNickel, 5520, kPictureY);
    design::picture(ImageElectron, {"atoms/electron.svg", 5220, kPictureY - 300, 600, 600});
    // Marks where the electron's glide ends: step 2 reads its Left and Top as the target. It has
    // the same top as the electron, so the path is level, from 5220 to 7620.
    design::placeholder(ShapeElectronEnd, 7620, kPictureY - 300, 15, 15);
    // The number after Line1 is the first index a sign uses: an arrow takes three lines and a plus
    // two. ShowStep shows them by these ranges, so a sign added in between means changing the
    // ranges there too.
    radio::arrowRight(Line1, 0, 3060, 4140, kPictureY);
    // The symbols are wider than the pictures above them.
    radio::arrowRight(Line1, 3, 3840, 4800, kSymbolY);
    radio::plus(Line1, 6, 7080, kPictureY);
    radio::plus(Line1, 8, 8280, kSymbolY);
    radio::plus(Line1, 10, kGammaPlusX, kPictureY);
    radio::plus(Line1, 12, 11040, kSymbolY);
    design::text(Label6.add(0), {QString(), kSymbolTop, 1500, 1500, 1830});
    design::text(Label7.add(0), {QString(), kSymbolTop, 6000, 1500, 1830});
    // Mass 0 and charge -1 make the equation balance: 60 = 60 + 0 above and 27 = 28 - 1 below.
    radio::particleSymbol(ImageBeta, LabelBetaMass, LabelBetaCharge, Greek::Beta, QStringLiteral("0"),
                          QStringLiteral("-1"), {9600, kSymbolTop + 300, 1035, 36});
    design::picture(ImageGamma, {"radio/gamma.svg", 11520, kSymbolTop + 180, 1380, 1380});

    design::timer(TimerElectron, 50, [this] { TimerElectron_Timer(); });
    design::timer(TimerWaveCover, 50, [this] { TimerWaveCover_Timer(); });
}

void frmRadio18::ShowStep()
{
    switch (StepCount) {
    case 1:
        Label2.setVisible(true);
        ImageGreek[0].setVisible(true);
        radio::showAll(ImageCobalt, true);
        ShowNuclideSymbol(Label6, QStringLiteral("Co"), QStringLiteral("27"), QStringLiteral("60"), 90, Yellow);
        break;
    case 2:
        radio::showLines(Line1, 0, 6, true);
        radio::showAll(ImageNickel, true);
        ShowNuclideSymbol(Label7, QStringLiteral("Ni"), QStringLiteral("28"), QStringLiteral("60"), 90, Yellow);
        GlideSteps = 20;
        GlideTick = 0;
        // The glide starts from wherever the electron stands now, so these are read before the
        // timer moves it.
        GlideFromX = ImageElectron.Left();
        GlideFromY = ImageElectron.Top();
        GlideToX = ShapeElectronEnd.Left();
        GlideToY = int(CInt(ShapeElectronEnd.Top()));
        ImageElectron.setVisible(true);
        // The timer adds one before it moves the electron, so its first tick asks for step 2 of
        // 20.
        GlideTick = 1;
        TimerElectron.setEnabled(true);
        radio::showLines(Line1, 6, 4, true);
        for (Control* c : std::initializer_list<Control*>{&ImageBeta, &LabelBetaMass, &LabelBetaCharge})
            c->setVisible(true);
        break;
    case 3:
        // Has to be 0 before the timer starts, so that the first tick opens strip 1.
        WaveStrip = 0;
        Label3.setVisible(true);
        ImageGreek[1].setVisible(true);
        TimerWaveCover.setEnabled(true);
        break;
    case 4:
        Label4.setVisible(true);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}

void frmRadio18::TimerElectron_Timer()
{
    GlideTick += 1;
    // A false result from glideStep means the glide is over, and the timer then stops itself.
    if (!radio::glideStep(ImageElectron, int(GlideTick), int(GlideSteps), GlideFromX, GlideFromY, GlideToX, GlideToY))
        TimerElectron.setEnabled(false);
}

void frmRadio18::TimerWaveCover_Timer()
{
    ++WaveStrip;
    // The tick after the last strip, with WaveStrip at 35, opens nothing, as there is no strip 35.
    // It brings in both gamma plus signs and the gamma symbol, then stops the timer.
    if (WaveStrip > kStrips) {
        radio::showLines(Line1, 10, 4, true);
        ImageGamma.setVisible(true);
        TimerWaveCover.setEnabled(false);
        return;
    }
    ShapeWaveCover[WaveStrip].setVisible(false);
    // Closes the strip that falls out of the opening: at 6, strip 6 opens and strip 1 closes,
    // leaving 2 to 6 open. The last strip opened is 34, so 30 to 34 stay open and the wave comes
    // to rest at the right margin.
    if (WaveStrip > kOpening)
        ShapeWaveCover[WaveStrip - kOpening].setVisible(true);
}
