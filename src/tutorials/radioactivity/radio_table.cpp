#include "tutorials/radioactivity/radio_table.h"

#include <algorithm>

#include "chemtext/periodic_table.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;

namespace radio {

TableLookUpPage::TableLookUpPage(const char* name, const LookUp& l)
    : SteppedPage(radioChain(), name), lookUp_(l)
{
    useBrightRedNavigation();
    design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber);
    design::text(Label1, {QString::fromUtf8(l.fromText), 60});
    design::text(Label2, {QString::fromUtf8(l.toText), 735});
    const int zs[2] = {l.from, l.to};
    for (int k = 0; k < 2; ++k) {
        const Label& box = LabelPTBox[zs[k]];
        Shape& ring = design::box(Shape1.add(k), {box.Left() + box.Width() / 2 - l.ringWidth / 2,
                                                  box.Top() + box.Height() / 2 - l.ringHeight / 2, l.ringWidth,
                                                  l.ringHeight, Yellow, Yellow, ShapeKind::Circle});
        ring.setFillStyle(1);
        ring.setBorderWidth(l.ringBorder);
    }
    // The pointer spans the two boxes, just above or below them.
    const Label& a = LabelPTBox[l.from];
    const Label& b = LabelPTBox[l.to];
    const double left = std::min(a.Left(), b.Left()) + 300;
    const double width = std::abs(a.Left() - b.Left()) + a.Width() - 600;
    const double height = 480;
    const double top = l.pointerAbove ? a.Top() - height - 30 : a.Top() + a.Height() + 90;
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
