/*
 * Explains when an atom is neutral, then builds a carbon atom and a neon atom on the same spot.
 * The constructor prepares the sentences, nuclei and electrons of both; ShowStep brings in carbon
 * from step 3, clears it and begins neon in step 6, and stops the motion in step 9. Both atoms use
 * the same imgElectron pictures and the orbit set by SetUpOrbit, so one has to be stopped before
 * the other starts.
 */
#include "tutorials/atoms/atoms13.h"

#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/common/orbit.h"
#include "tutorials/atoms/spaced_lines.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms13);

namespace {

constexpr double kTextLeft = 1800;
constexpr double kTops[4] = {3540, 4500, 5460, 6420};
// The nuclei's middle; the pictures with neutrons are larger, so that a
// particle is the same size in both.
constexpr double kNucleusX = 11400;
constexpr double kNucleusY = 6600;
constexpr double kNucleus = 705;

// A nucleus picture centred on the nuclei's middle, drawn at the scale at
// which the protons-only picture is kNucleus across, so that its particles
// look the same size in both.
design::Picture nucleus(const char* file, const char* protonsOnly)
{
    auto width = [](const char* f) {
        return Picture::load(QStringLiteral(":/assets/") + QString::fromUtf8(f)).naturalSizePx().width();
    };
    // The product comes first, so the division is done in double even if the widths are whole
    // numbers. A protons-only picture measured against itself gives 705; a file 1.2 times as wide
    // would give 846 and a left edge of 11400 - 423 = 10977.
    const double size = kNucleus * width(file) / width(protonsOnly);
    return {file, kNucleusX - size / 2, kNucleusY - size / 2, size, size};
}

// A coloured number laid exactly over the same number in a sentence label.
void overlay(Label& over, const Label& sentence, const QString& before)
{
    // The text is measured in pixels but Left is in twips, hence the factor. The string before
    // must be the exact start of the sentence, blank included, and both labels need the same font,
    // or the digits will not cover each other.
    over.setLeft(sentence.Left() + textWidthPx(sentence.font(), before) * kTwipsPerPixel);
}

} // namespace

frmAtoms13::frmAtoms13()
    : SteppedPage(atomsChain(), "frmAtoms13")
{
    neutral.add(Label1, {240, {"An atom is", "neutral", "if the number of"}, {Cyan, Yellow, Cyan}});
    neutral.add(Label1, {975, {"positive", "charges (protons)"}, {Red, Cyan}});
    neutral.add(Label1, {1710, {"is", "equal", "to the number of"}, {Cyan, Yellow, Cyan}});
    neutral.add(Label1, {2445, {"negative", "charges (electrons)."}, {BrightBlue, Cyan}});
    design::picture(Image1, {"atoms/proton.svg", 11520, 1050, 570, 570});
    design::picture(Image2, {"atoms/electron.svg", 11760, 2520, 570, 570});

    auto line = [](const char* caption, double top, double left = kTextLeft, Colour colour = Cyan) {
        return design::Text{caption, top, left, 8400, {}, Alignment::Left, colour};
    };
    design::texts(Label2, {
        line("For example . . . A carbon atom ", kTops[0], 600),
        line("has 6 protons,", kTops[1]),
        line("6", kTops[1], kTextLeft, Red),
        line("some neutrons,", kTops[2]),
        line("and 6 electrons.", kTops[3]),
        line("6 ", kTops[3], kTextLeft, BrightBlue),
        line(" A neon atom ", kTops[0], 600),
        line("has 10 protons", kTops[1]),
        line("10", kTops[1], kTextLeft, Red),
        line("some neutrons", kTops[2]),
        line("and 10 electrons.", kTops[3]),
        line("10", kTops[3], kTextLeft, BrightBlue),
    });
    // Each coloured number directly follows its sentence in the array, so i - 1 finds it: 2 lies
    // on 1 and 8 on 7, then 5 on 4 and 11 on 10. This must come after texts, which sets the left
    // edge and font that overlay reads.
    for (int i : {2, 8})
        overlay(Label2[i], Label2[i - 1], QStringLiteral("has "));
    for (int i : {5, 11})
        overlay(Label2[i], Label2[i - 1], QStringLiteral("and "));

    design::picture(Image3.add(0), nucleus("nuclei/6p.svg", "nuclei/6p.svg"));
    design::picture(Image3.add(1), nucleus("nuclei/6p6n.svg", "nuclei/6p.svg"));
    design::picture(Image4.add(0), nucleus("nuclei/10p.svg", "nuclei/10p.svg"));
    design::picture(Image4.add(1), nucleus("nuclei/10p10n.svg", "nuclei/10p.svg"));
    for (int i = 0; i < 10; ++i)
        design::picture(imgElectron.add(i),
                        {"atoms/electron.svg", kNucleusX - 127.5, kNucleusY - 127.5, 255, 255});

    // Each atom has its own timer because the handlers differ in the number of electrons they
    // move.
    for (Timer* t : {&Timer1, &Timer2}) {
        t->setInterval(100);
        t->setEnabled(false);
    }
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
}

void frmAtoms13::Timer1_Timer() { OrbitTimerTick(imgElectron, Electrons::Six); }

void frmAtoms13::Timer2_Timer() { OrbitTimerTick(imgElectron, Electrons::Ten); }

void frmAtoms13::showLabels(std::initializer_list<int> indexes, bool visible)
{
    for (int i : indexes)
        Label2[i].setVisible(visible);
}

void frmAtoms13::setUpOrbitOn(const Image& nucleus)
{
    // The centre is read from the picture as it stands now, not from kNucleusX and kNucleusY, so
    // it follows any change the layout made. At the design width of 705 the last two arguments are
    // 705 and 1410.
    SetUpOrbit(nucleus.Left() + nucleus.Width() / 2, nucleus.Top() + nucleus.Height() / 2, nucleus.Width(),
               2 * nucleus.Width());
}

void frmAtoms13::showElectrons(int count, bool visible)
{
    for (int i = 0; i < count; ++i)
        imgElectron[i].setVisible(visible);
}

void frmAtoms13::ShowStep()
{
    switch (StepCount) {
    case 0:
        atoms::joinWithBlanks(*this, neutral);
        break;
    case 1:
        Image1.setVisible(true);
        break;
    case 2:
        Image2.setVisible(true);
        break;
    case 3:
        showLabels({0, 1, 2});
        Image3[0].setVisible(true);
        break;
    case 4:
        showLabels({3});
        Image3[0].setVisible(false);
        Image3[1].setVisible(true);
        break;
    case kCarbonOrbitStep:
        showLabels({4, 5});
        // Measures the protons-only picture although step 4 has hidden it: it is designed kNucleus
        // across for either atom, so the orbit does not depend on how large the picture with
        // neutrons is.
        setUpOrbitOn(Image3[0]);
        PlaceElectrons(imgElectron, Electrons::Six);
        showElectrons(6, true);
        Timer1.setEnabled(true);
        break;
    case 6:
        // Timer1 has to stop before neon takes over the electrons; left running, it would go on
        // moving them as a set of six while Timer2 moves them as ten.
        Timer1.setEnabled(false);
        Image3[0].setVisible(false);
        Image3[1].setVisible(false);
        showElectrons(6, false);
        showLabels({0, 1, 2, 3, 4, 5}, false);
        showLabels({6, 7, 8});
        Image4[0].setVisible(true);
        break;
    case 7:
        showLabels({9});
        Image4[0].setVisible(false);
        Image4[1].setVisible(true);
        break;
    case kNeonOrbitStep:
        showLabels({10, 11});
        setUpOrbitOn(Image4[0]);
        // Neon uses all ten pictures, the first six of which were carbon's, so they are placed
        // afresh before being shown.
        PlaceElectrons(imgElectron, Electrons::Ten);
        showElectrons(10, true);
        Timer2.setEnabled(true);
        break;
    case 9:
        Timer2.setEnabled(false);
        cmdGoFast_Click();
        break;
    }
}
