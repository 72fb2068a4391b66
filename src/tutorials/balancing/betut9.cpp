/*
 * Shows a single sentence at step 0 and hands over to cmdGoFast_Click() at step 1, as one link of
 * the tutorial's chain of pages.
 */
#include "tutorials/balancing/betut9.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/balancing/betut_chain.h"

REGISTER_PAGE(frmBETut9);

frmBETut9::frmBETut9()
    : SteppedPage(beTutChain(), "frmBETut9")
{
    design::text(Label1, {"Here are some things to remember when you are counting atoms . . .", 2569, 4681, 6015, 2775});
}

void frmBETut9::ShowStep()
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
