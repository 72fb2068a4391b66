/*
 * Lays out three sentences and three framed panels, each panel holding a name and a Greek letter.
 * The constructor gives everything its place, and ShowStep then reveals one item per step, so
 * nothing is positioned while the page runs.
 */
#include "tutorials/radioactivity/radio7.h"

#include "forms/pages.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio7);

frmRadio7::frmRadio7()
    : SteppedPage(radioChain(), "frmRadio7")
{
    design::text(Label1, {"So what is radioactive decay?", 360});
    design::text(Label2, {"Radioactive decay occurs when a radioactive nucleus splits apart and  releases energy.",
                          1095, {}, {}, 1350});
    design::text(Label3, {"There are 3 types of radiation that may be produced in radioactive decay . . .", 2565, {}, {},
                          1350});
    const char* names[3] = {"alpha-particles", "beta-particles", "gamma-rays"};
    const Greek letters[3] = {Greek::Alpha, Greek::Beta, Greek::Gamma};
    for (int k = 0; k < 3; ++k) {
        // Panels start at 720, 5535 and 10350; each is 4200 wide, which leaves a gap of 615
        // between neighbours.
        const double left = 720 + k * 4815.0;
        radio::panel(ShapeClue, LabelClue, k,
                     {QString::fromUtf8(names[k]), left, 4320, 4200, 3900, Black, Yellow, false, Magenta, 4});
        // The panel call makes the label nearly as tall as its frame. Cut to 735 it ends at 5175,
        // above the letter that starts at 5400.
        LabelClue[k].setHeight(735);
        Image& img = radio::letter(Image1.add(k), letters[k]);
        img.Move(left + 900, 5400, 2400, 2400);
    }
}

void frmRadio7::ShowStep()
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
    // Steps 3, 4 and 5 reveal panels 0, 1 and 2, hence the subtraction of 3.
    case 3:
    case 4:
    case 5:
        radio::showPanel(ShapeClue[StepCount - 3], LabelClue[StepCount - 3], true);
        Image1[StepCount - 3].setVisible(true);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
