/*
 * Aims arrows from part labels at the figures of a nuclide symbol, for the two page bases that use
 * them. Both draw the symbol first and call pointAt afterwards, because it reads the places where
 * the labels stand. Later steps only make a label and its three arrow lines visible.
 */
#include "tutorials/isotopes/isotopes_common.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

#include "chemtext/nuclides.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/isotopes/isotopes_chain.h"

using namespace forms;

namespace isotopes {

namespace {

QRectF rectOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Clamps each coordinate by itself, so a point already inside the rectangle comes back unchanged.
QPointF nearestOn(const QRectF& r, QPointF p)
{
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

} // namespace

void pointAt(ControlArray<forms::Line>& arrows, int first, const Control& from, const ControlArray<Label>& nuclide,
             NuclidePart part, int width)
{
    const QRectF target = rectOf(nuclide[int(part)]);
    const QRectF source = rectOf(from);
    const QPointF start = nearestOn(source, target.center());
    QPointF tip = nearestOn(target, start);
    // Stop a little short, so the head does not touch the figure.
    const QPointF along = tip - start;
    const double length = std::hypot(along.x(), along.y());
    constexpr double gap = 90;
    // A length of 300 is cut by 90 to 210. At 180 or less the tip stays put, which also keeps a
    // zero length out of the division.
    if (length > 2 * gap)
        tip -= along * (gap / length);
    design::arrow(arrows, first, {start.x(), start.y(), tip.x(), tip.y(), palette::Yellow, width, width > 5 ? 360.0 : 240.0});
}

HeliumSymbolPage::HeliumSymbolPage(const char* name, const QString& massNumber)
    : SteppedPage(isotopesChain(), name), massNumber_(massNumber)
{
}

void HeliumSymbolPage::Form_Load()
{
    SteppedPage::Form_Load();
    ShowNuclideSymbol(Label4, QStringLiteral("He"), QStringLiteral("2"), massNumber_, 120, palette::Magenta);
    for (std::size_t k = 0; k < parts_.size(); ++k)
        pointAt(Line1, int(3 * k), *parts_[k].first, Label4, parts_[k].second, 10);
}

void HeliumSymbolPage::ShowStep()
{
    const int count = int(parts_.size());
    // With three parts, step 0 shows Label1, steps 1 to 3 show parts 0 to 2, and step 4 leaves.
    if (StepCount == 0) {
        Label1.setVisible(true);
    } else if (StepCount <= count) {
        parts_[std::size_t(StepCount - 1)].first->setVisible(true);
        design::showArrow(Line1, 3 * (StepCount - 1), true);
    } else {
        cmdGoFast_Click();
    }
}

CarbonSymbolPage::CarbonSymbolPage(const char* name)
    : SteppedPage(isotopesChain(), name)
{
    using palette::LightMagenta;
    design::text(Label6.add(0), {QString(), 6240, 6600, 1500, 1830});
    // On the right of the symbol, right-aligned against one right edge, each
    // as wide as its words so an arrow starts where they do.
    design::text(Label9, {"mass number", 5400, 9300, 4200, 600, Alignment::Right, LightMagenta, 24});
    design::text(Label7, {"symbol for carbon", 6900, 9300, 4200, 600, Alignment::Right, LightMagenta, 24});
    design::text(Label8, {"atomic number", 8400, 9300, 4200, 600, Alignment::Right, LightMagenta, 24});
    for (Label* l : {&Label7, &Label8, &Label9}) {
        // The right edge is read before the width changes. It is 9300 + 4200 = 13500, so words
        // 2000 twips wide get a left edge of 11500.
        const double right = l->Left() + l->Width();
        l->setWidth(textWidthPx(l->font(), l->Caption()) * kTwipsPerPixel);
        l->setLeft(right - l->Width());
    }
}

void CarbonSymbolPage::showSymbol(const QString& massNumber)
{
    ShowNuclideSymbol(Label6, QStringLiteral("C"), QStringLiteral("6"), massNumber, 90, palette::Yellow);
    pointAt(Line1, 0, Label7, Label6, NuclidePart::Symbol, 3);
    pointAt(Line1, 3, Label8, Label6, NuclidePart::AtomicNumber, 3);
    pointAt(Line1, 6, Label9, Label6, NuclidePart::MassNumber, 3);
}

void CarbonSymbolPage::showPart(int part)
{
    Label* labels[3] = {&Label7, &Label8, &Label9};
    labels[part]->setVisible(true);
    design::showArrow(Line1, part * 3, true);
}

} // namespace isotopes
