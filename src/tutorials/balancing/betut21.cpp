/*
 * Presents one rule in three coloured parts, then a line announcing an example. Both are placed in
 * the constructor; ShowStep joins and shows the rule at step 0, shows the announcement at step 1
 * and afterwards calls cmdGoFast_Click.
 */
#include "tutorials/balancing/betut21.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/handy_hint.h"

using namespace palette;

REGISTER_PAGE(frmBETut21);

frmBETut21::frmBETut21() : SteppedPage(beTutChain(), "frmBETut21")
{
    designHandyHintTitle(Label1, QStringLiteral("Handy Hint 4"), 2801);
    designHintLine(Label2.add(3), QStringLiteral("The "), Cyan, 4661, 3570, 1335, true);
    designHintLine(Label2.add(4), QStringLiteral("Double Everything "), Yellow, 5741, 3570, 5295, true);
    designHintLine(Label2.add(5), QStringLiteral("Rule"), Cyan, 11141, 3570, 1215, true);
    designHintLine(Label2.add(9), QStringLiteral("Let's look at an example . . . "), Cyan, 4414, 6210, 8175, false);
}

void frmBETut21::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        // Label2 holds only indexes 3, 4, 5 and 9, so the parts are named one by one rather than
        // counted from 0.
        JoinLabels3(*this, Label2[3], Label2[4], Label2[5], 2);
        for (int i : {3, 4, 5})
            Label2[i].setVisible(true);
        break;
    case 1:
        Label2[9].setVisible(true);
        break;
    default:
        cmdGoFast_Click();
        break;
    }
}
