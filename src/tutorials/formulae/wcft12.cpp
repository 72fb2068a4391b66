/*
 * Gives IonPairPage hydroxide's code, wordings and colour, and calls cmdGoFast_Click at the first
 * step of its own.
 */
#include "tutorials/formulae/wcft12.h"

#include "forms/pages.h"
#include "tutorials/formulae/wcft_common.h"

REGISTER_PAGE(frmWCFT12);

frmWCFT12::frmWCFT12()
    : IonPairPage("frmWCFT12", {"OH", "hydroxide ", "hydroxide", "OH", wcft::HydroxideWord})
{
}

void frmWCFT12::showOwnStep()
{
    if (StepCount == FirstOwnStep)
        cmdGoFast_Click();
}
