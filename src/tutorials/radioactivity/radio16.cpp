/*
 * Finishes a beta-decay equation on a page whose parent, arrows and products come from the base
 * class. Carbon-14 and nitrogen appear first, with a question mark for nitrogen's mass number; the
 * next step writes 14 there and shows the sentence that explains it.
 */
#include "tutorials/radioactivity/radio16.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio16);

frmRadio16::frmRadio16()
    : BetaDecayPage("frmRadio16")
{
    design::text(Label1, {"The mass number has not changed, it is still 14.", 6480});
    showParent();
    showArrows();
    showProducts();
}

void frmRadio16::ShowStep()
{
    switch (StepCount) {
    case 0:
        ShowNuclideSymbol(Label6, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("14"), 90, Yellow);
        ShowNuclideSymbol(Label7, QStringLiteral("N"), QStringLiteral("7"), QStringLiteral("?"), 90, Yellow);
        break;
    case 1:
        Label1.setVisible(true);
        ShowNuclideSymbol(Label7, QStringLiteral("N"), QStringLiteral("7"), QStringLiteral("14"), 90, Yellow);
        break;
    case 2:
        cmdGoFast_Click();
        break;
    }
}
