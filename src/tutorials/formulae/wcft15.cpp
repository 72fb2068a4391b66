/*
 * Reveals a closing reminder one sentence at a time. Steps 1 and 2 each make one more label
 * visible and hide nothing, so the text builds up to a whole; step 3 calls cmdGoFast_Click.
 */
#include "tutorials/formulae/wcft15.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/formulae/wcft_chain.h"

REGISTER_PAGE(frmWCFT15);

frmWCFT15::frmWCFT15()
    : SteppedPage(wcftChain(), "frmWCFT15")
{
    design::text(Label1, {"So remember,", 1440, {}, {}, {}, design::Alignment::Center, palette::Cyan, 30, true});
    // Each of the two sentences takes two lines.
    design::text(Label2, {"Now you should be able to write the formula of any chemical made of ions,", 3000, 1200,
                          12870, 1470});
    design::text(Label3, {"just by knowing the charges on the positive and negative ions . . . .", 4800, 1200, 12870,
                          1470});
}

void frmWCFT15::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Nothing is revealed yet, so the two sentences wait for later steps.
        break;
    case 1:
        Label2.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
