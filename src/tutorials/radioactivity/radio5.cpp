/*
 * Explains that radioisotopes decay at different rates and defines the half-life. The constructor
 * places the sentences and two example panels, and ShowStep reveals one of them at each step from
 * 0 to 4.
 */
#include "tutorials/radioactivity/radio5.h"

#include "forms/pages.h"
#include "shell/palette.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio5);

frmRadio5::frmRadio5()
    : SteppedPage(radioChain(), "frmRadio5")
{
    design::text(Label1, {"Different radioisotopes decay at different rates.", 600});
    const char* clues[2] = {"Some take millions of years to decay.", "Others decay in less than one second."};
    for (int k = 0; k < 2; ++k)
        radio::panel(ShapeClue, LabelClue, k,
                     {QString::fromUtf8(clues[k]), 1200 + k * 6600.0, 2400, 6270, 1560, palette::PaleBlue, DarkBlue});
    design::text(Label2, {"The rate of decay is expressed as the half-life of the isotope.", 4800, {}, {}, 1350});
    design::text(Label3, {"The half-life is the time it takes for half of the nuclei to decay.", 6600, {}, {}, 1350});
}

void frmRadio5::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
    case 2:
        // Steps 1 and 2 less 1 give panels 0 and 1.
        radio::showPanel(ShapeClue[StepCount - 1], LabelClue[StepCount - 1], true);
        break;
    case 3:
        Label2.setVisible(true);
        break;
    case 4:
        Label3.setVisible(true);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
