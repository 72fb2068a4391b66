/*
 * Shows carbon-12, carbon-13 and carbon-14 in three columns, each as a nucleus with its nuclide
 * symbol and name beneath. From step 1 the odd steps bring in a nucleus and the even ones its
 * symbol and name, until step 7 hands over to cmdGoFast_Click.
 */
#include "tutorials/radioactivity/radio3.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/radioactivity/radio_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio3);

namespace {
// The middles of the three columns, one isotope each.
constexpr double kColumn[3] = {3300, 7800, 12300};
constexpr double kNucleus = 2400, kNucleusTop = 1320, kSymbolTop = 4320, kNameTop = 6360;
} // namespace

frmRadio3::frmRadio3()
    : SteppedPage(radioChain(), "frmRadio3")
{
    design::text(Label1, {"For example - 3 isotopes of Carbon are", 360, {}, {}, {}, Alignment::Center, Cyan, 30, true});
    // Carbon-14 reuses carbon-12's picture; the two green circles in Shape1 supply its other two
    // neutrons.
    const char* nuclei[3] = {"nuclei/6p6n.svg", "nuclei/6p7n.svg", "nuclei/6p6n.svg"};
    const char* names[3] = {"carbon-12", "carbon-13", "carbon-14"};
    // Carbon-12 stands where it was designed; the others in their columns.
    design::picture(Image1.add(0), {nuclei[0], 2265, kNucleusTop, kNucleus, kNucleus});
    for (int i = 1; i < 3; ++i)
        design::picture(Image1.add(i), {nuclei[i], kColumn[i] - kNucleus / 2 - (i == 2 ? 360 : 0), kNucleusTop,
                                        kNucleus, kNucleus});
    // The circles stand one above the other, at 1920 and 2520, with 105 between them.
    for (int k = 0; k < 2; ++k)
        design::box(Shape1.add(k), {kColumn[2] + kNucleus / 2 - 330, kNucleusTop + 600 + k * 600, 495, 495, Green,
                                    Green, ShapeKind::Circle});
    // Each symbol has a label array of its own, so pointers let one loop create element 0 in all
    // three.
    ControlArray<Label>* symbols[3] = {&Label6, &Label7, &Label8};
    for (int i = 0; i < 3; ++i) {
        design::text(symbols[i]->add(0), {QString(), kSymbolTop, kColumn[i] - 300, 1500, 1830});
        // Starting 2000 left of the column's middle and 4000 wide, the name's box is centred on
        // its column.
        design::text(Label9.add(i), {QString::fromUtf8(names[i]), kNameTop, kColumn[i] - 2000, 4000});
    }
}

void frmRadio3::ShowStep()
{
    switch (StepCount) {
    case 1:
        Image1[0].setVisible(true);
        break;
    case 2:
        ShowNuclideSymbol(Label6, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("12"), 90, Yellow);
        Label9[0].setVisible(true);
        break;
    case 3:
        Image1[1].setVisible(true);
        break;
    case 4:
        ShowNuclideSymbol(Label7, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("13"), 90, Yellow);
        Label9[1].setVisible(true);
        break;
    case 5:
        Image1[2].setVisible(true);
        // The circles must appear together with the nucleus, or this step would show a second
        // carbon-12.
        for (Shape& s : Shape1)
            s.setVisible(true);
        break;
    case 6:
        ShowNuclideSymbol(Label8, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("14"), 90, Yellow);
        Label9[2].setVisible(true);
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
