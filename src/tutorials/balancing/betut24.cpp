/*
 * Shows the title with the rule's name at step 0 and a line announcing an example at step 1, then
 * calls cmdGoFast_Click. Each caption is a single label, so nothing has to be joined; Label2 uses
 * only indexes 4 and 9.
 */
#include "tutorials/balancing/betut24.h"

#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/handy_hint.h"

using namespace palette;

REGISTER_PAGE(frmBETut24);

frmBETut24::frmBETut24() : SteppedPage(beTutChain(), "frmBETut24")
{
    designHandyHintTitle(Label1, QStringLiteral("Handy Hint 5"), 2801);
    designHintLine(Label2.add(4), QStringLiteral("Cross Multiplying"), Yellow, 5741, 3570, 5295, true);
    designHintLine(Label2.add(9), QStringLiteral("Let's look at an example . . . "), Cyan, 4414, 6210, 8175, false);
}

void frmBETut24::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        Label2[4].setVisible(true);
        break;
    case 1:
        Label2[9].setVisible(true);
        break;
    default:
        cmdGoFast_Click();
        break;
    }
}
