#include "tutorials/radioactivity/radio6.h"

#include "forms/basic.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/radioactivity/radio_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio6);

namespace {
constexpr int kNuclei = 128;
constexpr Colour kCobalt = Orange;
constexpr Colour kDecayed = 0x404040;
constexpr int kFirstHalfLife = 4, kLastHalfLife = 9;
} // namespace

frmRadio6::frmRadio6()
    : SteppedPage(radioChain(), "frmRadio6")
{
    design::text(Label1, {"For example . . .", 240, 1200, 6000, {}, Alignment::Left});
    design::text(Label2, {"Cobalt-60 is a radioisotope used in treating cancer.", 975});
    design::text(Label3, {"It has a half-life of 5 years.", 1710});
    // Beside the nuclei, so the running caption has the line above them.
    design::text(Label5, {"Imagine a sample of Cobalt-60.", 4560, 9840, 4830, 1350});
    design::text(Label6, {"Every 5 years, half the radioactive nuclei will have decayed.", 6000, 9840, 4830, 2760});
    design::text(Label7, {QString(), 3900, 1680, 7575});
    for (int i = 0; i < kNuclei; ++i)
        design::box(ShapeNucleus.add(i), {1680 + 480.0 * (i % 16), 4680 + 480.0 * (i / 16), 375, 375, kCobalt,
                                          kCobalt, ShapeKind::Circle});
    design::box(shapeCobalt60Nucleus, {1680, 8700, 375, 375, kCobalt, kCobalt, ShapeKind::Circle});
    design::box(shapeDecayedNucleus, {5880, 8700, 375, 375, kDecayed, kDecayed, ShapeKind::Circle});
    design::texts(Label4, {{"cobalt-60 nucleus", 8640, 2160, 3600, 540, Alignment::Left, Cyan, 20.25},
                           {"decayed nucleus", 8640, 6360, 3600, 540, Alignment::Left, Cyan, 20.25}});
    design::timer(Timer1Decay, 20, [this] { Timer1Decay_Timer(); });
}

void frmRadio6::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        Label2.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        for (Shape& s : ShapeNucleus)
            s.setVisible(true);
        shapeCobalt60Nucleus.setVisible(true);
        Label4[0].setVisible(true);
        Label5.setVisible(true);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case kLastHalfLife: {
        const int half = StepCount - kFirstHalfLife; // 0 for the first half-life
        if (half == 0) {
            Label6.setVisible(true);
            shapeDecayedNucleus.setVisible(true);
            Label4[1].setVisible(true);
        } else {
            Timer1Decay.setInterval(Timer1Decay.Interval() * 2);
        }
        DecayCount = 1;
        DecayTarget = 64 >> half;
        Label7.setCaption(QStringLiteral("after %1 years ~ 1/%2 remaining").arg(5 * (half + 1)).arg(2 << half));
        Label7.setVisible(true);
        // Continue waits for the half-life's last decay: a quick second
        // click would start the next one early.
        cmdContinue.setEnabled(false);
        Timer1Decay.setEnabled(true);
        break;
    }
    case 10:
        cmdGoFast_Click();
        break;
    }
}

void frmRadio6::Timer1Decay_Timer()
{
    cmdContinue.setEnabled(false);
    // A generator that keeps repeating itself (a scripted one) must not hang
    // the page: after many misses the first nucleus still orange decays.
    int tries = 0;
    do {
        PickedNucleus = int(Int(128 * Rnd()));
    } while (ShapeNucleus[PickedNucleus].FillColor() == kDecayed && ++tries < 8 * kNuclei);
    for (int i = 0; ShapeNucleus[PickedNucleus].FillColor() == kDecayed && i < kNuclei; ++i)
        PickedNucleus = i;
    ShapeNucleus[PickedNucleus].setFillColor(kDecayed);
    ShapeNucleus[PickedNucleus].setBorderColor(kDecayed);
    DecayCount += 1;
    if (DecayCount > DecayTarget) {
        Timer1Decay.setEnabled(false);
        cmdContinue.setEnabled(true);
        // Disabling Continue passed the keyboard on to "Skip this page";
        // Enter steps on again, as before the half-life.
        cmdContinue.SetFocus();
    }
}
