#include "tutorials/radioactivity/radio_table.h"

#include <algorithm>

#include "chemtext/periodic_table.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;

namespace radio {

namespace {
constexpr int kRingBorder = 2;
constexpr double kRingOut = 60, kRingInRight = 15, kRingInBottom = 15;
// Where the navigation row stands on the designed page.
constexpr double kNavigationTop = 9480;
} // namespace

TableLookUpPage::TableLookUpPage(const char* name, const LookUp& l)
    : SteppedPage(radioChain(), name), lookUp_(l)
{
    useBrightRedNavigation();
    design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber);
    design::text(Label1, {QString::fromUtf8(l.fromText), 60});
    design::text(Label2, {QString::fromUtf8(l.toText), 735});
    const int zs[2] = {l.from, l.to};
    for (int k = 0; k < 2; ++k) {
        // The ring hugs the element's box, in the gaps round its number and
        // symbol: the boxes of the table overlap their neighbours a little
        // and each number sits in its box's top left corner, so the ring
        // reaches out on the left and top and stays inside on the right and
        // bottom, clear of the neighbours' numbers.
        const Label& box = LabelPTBox[zs[k]];
        const double left = box.Left() - kRingOut, top = box.Top() - kRingOut;
        const double right = box.Left() + box.Width() - kRingInRight, bottom = box.Top() + box.Height() - kRingInBottom;
        Shape& ring = design::box(Shape1.add(k), {left, top, right - left, bottom - top, Yellow, Yellow,
                                                  ShapeKind::Rectangle});
        ring.setFillStyle(1);
        ring.setBorderWidth(kRingBorder);
    }
    // The pointer spans the two boxes, just above or below them.
    const Label& a = LabelPTBox[l.from];
    const Label& b = LabelPTBox[l.to];
    const double left = std::min(a.Left(), b.Left()) + 300;
    const double width = std::abs(a.Left() - b.Left()) + a.Width() - 600;
    // Below the table it stops short of the navigation row.
    const double below = a.Top() + a.Height() + 90;
    const double height = l.pointerAbove ? 480 : std::min(480.0, kNavigationTop - 150 - below);
    const double top = l.pointerAbove ? a.Top() - height - 30 : below;
    design::picture(Image1, {l.pointer, left, top, width, height});
}

void TableLookUpPage::ShowStep()
{
    switch (StepCount) {
    case 0:
        PreparePeriodicTable(*this);
        ShowTableWhiteNumbers(*this);
        for (int z = 1; z <= 118; ++z)
            ShowSymbolInColour(*this, z, White);
        break;
    case 1:
        Label1.setVisible(true);
        HighlightElement(*this, lookUp_.from);
        Shape1[0].setVisible(true);
        break;
    case 2:
        Label2.setVisible(true);
        HighlightElement(*this, lookUp_.to);
        Shape1[1].setVisible(true);
        Image1.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}

} // namespace radio
