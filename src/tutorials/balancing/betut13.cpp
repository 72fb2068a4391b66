/*
 * Places one sentence in the constructor, makes it visible at step 0 and calls cmdGoFast_Click at
 * step 1; the page has no questions or timers.
 */
#include "tutorials/balancing/betut13.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/balancing/betut_chain.h"

REGISTER_PAGE(frmBETut13);

frmBETut13::frmBETut13()
    : SteppedPage(beTutChain(), "frmBETut13")
{
    design::text(Label1, {"Now for some handy hints to help make balancing equations easy . . .", 3870, 4388, 6495, 2775});
}

void frmBETut13::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}
