#include "tutorials/ions/makeion19.h"

#include <cmath>

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/motion.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/makeion_chain.h"
#include "tutorials/ions/model/ion_atom_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon19);

namespace {
constexpr Colour kBoxPurple = palette::Plum;
constexpr Colour kStrikeYellow = 0x00C0C0;
constexpr double kPoints = 21.75;
constexpr double kParticle = 375, kPitch = 480;
// The ion's symbol and charge, and the room between the last proton and it.
constexpr double kIonPoints = 42, kSymbolGap = 75;
// The quarters: left and top of each box.
constexpr double kLeft[4] = {300, 7785, 300, 7785};
constexpr double kTop[4] = {150, 150, 4800, 4800};
constexpr double kBoxW = 7185, kBoxH = 4500;
// The atom pictures are drawn for rings 750 apart plus an electron's half
// width at the edge; at this size their rings shrink in proportion.
constexpr double kAtomSize = 3300;
constexpr double kSmallAtom = 2900;
constexpr double kScale = kSmallAtom / (2 * (3 * 750 + 137.5));
} // namespace

frmMakeIon19::frmMakeIon19()
    : SteppedPage(makeIonChain(), "frmMakeIon19")
{
    for (int q = 0; q < 4; ++q)
        design::box(Shape1.add(q), {kLeft[q], kTop[q], kBoxW, kBoxH, kBoxPurple, kBoxPurple});

    auto line = [](ControlArray<Label>& array, double left, double top, double width,
                   std::vector<QString> captions, std::vector<Colour> colours) {
        design::Lines l;
        l.add(array, {top, std::move(captions), std::move(colours), left, width, 510, Alignment::Left,
                      palette::Cyan, kPoints});
    };
    // 1. Protons and electrons of a neutral atom.
    const double w = kBoxW - 400;
    line(Label1, kLeft[0] + 200, 350, w, {"1. In a ", "neutral ", "atom,"},
         {palette::Cyan, palette::Magenta, palette::Cyan});
    line(Label1, kLeft[0] + 200, 860, w, {"the number of ", "protons ", "equals"},
         {palette::Cyan, palette::Red, palette::Cyan});
    line(Label1, kLeft[0] + 200, 1370, w, {"the number of ", "electrons", "."},
         {palette::Cyan, palette::BrightBlue, palette::Cyan});
    const double rowLeft = kLeft[0] + (kBoxW - 10 * kPitch - kParticle) / 2;
    for (int i = 0; i <= 10; ++i) {
        design::picture(imgProton.add(i), {"atoms/proton.svg", rowLeft + i * kPitch, 2300, kParticle, kParticle});
        design::picture(imgElectron.add(i), {"atoms/electron.svg", rowLeft + i * kPitch, 2900, kParticle, kParticle});
    }

    // 2. The shells filled by the magic numbers.
    design::text(Label2.add(0), {QStringLiteral("2. Fill the electron shells using"), 350, kLeft[1] + 200, w, 510,
                                 Alignment::Center, palette::Cyan, kPoints});
    line(Label2, kLeft[1] + 200, 860, w, {"magic electron numbers", "."}, {palette::LightMagenta, palette::Cyan});
    const double atomTop = 1320;
    design::picture(Image1.add(0), {"ions/sodium_shells.svg", kLeft[1] + 600, atomTop, kAtomSize, kAtomSize});
    // Moved onto the first picture's place when it is shown.
    design::picture(Image1.add(1), {"ions/sodium_atom.svg", kLeft[1] + 2000, atomTop, kAtomSize, kAtomSize});
    design::text(lbl288, {QStringLiteral("2, 8, 8"), 2300, kLeft[1] + 4100, 2900, 1300, Alignment::Center,
                          palette::Orange, 54.75});

    // 3. A full outer shell: the lone electron leaves.
    design::text(Label3.add(0), {QStringLiteral("3. Add or lose electrons to"), kTop[2] + 200, kLeft[2] + 200, w, 510,
                                 Alignment::Center, palette::Cyan, kPoints});
    line(Label3, kLeft[2] + 200, kTop[2] + 710, w, {"make a ", "full outer shell", "."},
         {palette::Cyan, palette::Magenta, palette::Cyan});
    const Place c{kLeft[2] + kBoxW / 2, kTop[2] + 2860};
    design::picture(Image1.add(2), {"ions/sodium_core.svg", c.x - kSmallAtom / 2, c.y - kSmallAtom / 2, kSmallAtom,
                                    kSmallAtom});
    const double outer = 3 * 750 * kScale, inner = 2 * 750 * kScale;
    const Place e = ringPlaces(c, outer, 1, 22.5, 150)[0];
    design::picture(Image2, {"atoms/electron.svg", e.x, e.y, 150, 150});
    // A thick ring in the box's colour over the old outer ring, and a
    // magenta one on the ring inside it. Borders are drawn inside the box.
    const double thick = 25 * kTwipsPerPixel, thin = 4 * kTwipsPerPixel;
    struct Ring {
        double radius, border;
        Colour colour;
    };
    const Ring rings[2] = {{inner + thin / 2, 4, palette::Magenta}, {outer + thick / 2, 25, kBoxPurple}};
    for (int k = 1; k >= 0; --k) {
        Shape& s = Shape2.add(k);
        s.setShape(ShapeKind::Circle);
        s.setBorderColor(rings[k].colour);
        s.setBorderWidth(int(rings[k].border));
        s.Move(c.x - rings[k].radius, c.y - rings[k].radius, 2 * rings[k].radius, 2 * rings[k].radius);
        s.setVisible(false);
    }

    // 4. Count and cancel: eleven protons, ten electrons.
    design::text(Label4, {QStringLiteral("4. Count the protons and electrons to find the ion's charge."),
                          kTop[3] + 200, kLeft[3] + 200, w, 1020, Alignment::Center, palette::Cyan, kPoints});
    // The row of particles and the ion's symbol after it, centred in the box
    // together, so the raised "+" keeps as much room from the box's right
    // edge as the first proton keeps from its left.
    const Font ionFont = palette::times(kIonPoints);
    const double naWidth = std::ceil(textWidthPx(ionFont, QStringLiteral("Na"))) * kTwipsPerPixel;
    const double plusWidth = std::ceil(textWidthPx(ionFont, QStringLiteral("+"))) * kTwipsPerPixel;
    const double rowWidth = 10 * kPitch + kParticle + kSymbolGap + naWidth + plusWidth;
    const double row4 = kLeft[3] + (kBoxW - rowWidth) / 2;
    for (int i = 0; i <= 10; ++i) {
        design::picture(imgProton.add(11 + i), {"atoms/proton.svg", row4 + i * kPitch, 6500, kParticle, kParticle});
        if (i < 10)
            design::picture(imgElectron.add(11 + i),
                            {"atoms/electron.svg", row4 + i * kPitch, 7100, kParticle, kParticle});
    }
    for (int k = 0; k < 10; ++k) {
        forms::Line& l = Line3.add(k);
        const Image& p = imgProton[11 + k];
        const Image& el = imgElectron[11 + k];
        l.setEnds(p.Left() + p.Width(), p.Top() - 60, el.Left(), el.Top() + el.Height() + 60);
        l.setBorderColor(kStrikeYellow);
        l.setBorderWidth(4);
        l.setVisible(false);
    }
    const Image& last = imgProton[21];
    // A size down from 48 so the raised "+" ends well inside the fourth box.
    const double naLeft = last.Left() + kParticle + kSymbolGap;
    design::text(Label5.add(0), {QStringLiteral("Na"), 6210, naLeft, naWidth + 15, 1200, Alignment::Left,
                                 palette::Yellow, kIonPoints});
    design::text(Label5.add(1), {QStringLiteral("+"), 6030, naLeft + naWidth, plusWidth + 15, 1200, Alignment::Left,
                                 palette::Yellow, kIonPoints});

    // The boxes behind everything, the electron in front of its atom.
    for (Control* c : std::initializer_list<Control*>{&lbl288, &Label4, &Image2})
        c->ZOrder(0);
    for (int q = 3; q >= 0; --q)
        Shape1[q].ZOrder(1);

    design::timer(tmrMove, 50, [this] { tmrMove_Timer(); });
    setScaleMode(ScaleMode::Pixels);
}

void frmMakeIon19::tmrMove_Timer()
{
    // After the twentieth move the electron is gone: the old outer ring is
    // covered and the ring inside it marked as the new outer shell.
    if (SlideTick() == kSlideMoves) {
        Image2.setVisible(false);
        Shape2[0].setVisible(true);
        Shape2[1].setVisible(true);
    }
    SlideStep(Image2, tmrMove);
}

void frmMakeIon19::ShowStep()
{
    switch (StepCount) {
    case 0:
        Shape1[0].setVisible(true);
        JoinLabels3(*this, Label1[0], Label1[1], Label1[2], 2);
        JoinLabels3(*this, Label1[3], Label1[4], Label1[5], 2);
        JoinLabels3(*this, Label1[6], Label1[7], Label1[8], 2);
        for (Label& l : Label1)
            l.setVisible(true);
        break;
    case 1:
        for (int i = 0; i <= 10; ++i)
            imgProton[i].setVisible(true);
        break;
    case 2:
        for (int i = 0; i <= 10; ++i)
            imgElectron[i].setVisible(true);
        break;
    case 3:
        Shape1[1].setVisible(true);
        JoinLabels2(*this, Label2[1], Label2[2], 2);
        for (Label& l : Label2)
            l.setVisible(true);
        Image1[0].setVisible(true);
        break;
    case 4:
        Image1[0].setVisible(false);
        Image1[1].setLeft(Image1[0].Left());
        Image1[1].setVisible(true);
        lbl288.setVisible(true);
        break;
    case 5:
        Shape1[2].setVisible(true);
        JoinLabels3(*this, Label3[1], Label3[2], Label3[3], 2);
        for (Label& l : Label3)
            l.setVisible(true);
        Image1[2].setVisible(true);
        Image2.setVisible(true);
        break;
    case kSlideStep:
        // To the bottom right corner of the third quarter.
        StartSlide(*this, Image2, Shape1[2].Left() + Shape1[2].Width(), double(CInt(Shape1[2].Top() + Shape1[2].Height())),
                   tmrMove, kSlideMoves);
        break;
    case 7:
        Shape1[3].setVisible(true);
        Label4.setVisible(true);
        for (int i = 11; i <= 21; ++i)
            imgProton[i].setVisible(true);
        for (int i = 11; i <= 20; ++i)
            imgElectron[i].setVisible(true);
        break;
    case 8:
        for (forms::Line& l : Line3)
            l.setVisible(true);
        Label5[0].setVisible(true);
        Label5[1].setVisible(true);
        makeContinueReturnToMenu();
        break;
    case 9:
        cmdGoFast_Click();
        break;
    }
}
