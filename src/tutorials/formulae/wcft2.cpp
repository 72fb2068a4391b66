/*
 * Shows one centred sentence and nothing more: step 0 leaves the page as the constructor laid it
 * out, and step 1 goes straight to cmdGoFast_Click.
 */
#include "tutorials/formulae/wcft2.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/formulae/wcft_chain.h"

REGISTER_PAGE(frmWCFT2);

frmWCFT2::frmWCFT2()
    : SteppedPage(wcftChain(), "frmWCFT2")
{
    design::text(Label1, {"In this section you will learn how to write the formulae of compounds made up of ions.",
                          3240, 1200, 12870, 2205, design::Alignment::Center, palette::Cyan, 30, true});
}

void frmWCFT2::ShowStep()
{
    switch (StepCount) {
    case 0:
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}
