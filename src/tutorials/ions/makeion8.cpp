/*
 * Shows three lines of text together at step 0 as a bridge to the pages on ions, and calls
 * cmdGoFast_Click() at step 1.
 */
#include "tutorials/ions/makeion8.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

REGISTER_PAGE(frmMakeIon8);

frmMakeIon8::frmMakeIon8()
    : SteppedPage(makeIonChain(), "frmMakeIon8")
{
    design::text(Label1, {QStringLiteral("\"What has all this got to do with ions?\""), 2400, {}, {}, {},
                          Alignment::Center, palette::LightBlue, palette::SentencePoints, true});
    // Only the text and the top are given here and for Label3; the other settings are left to
    // their defaults.
    design::text(Label2, {QStringLiteral("you may ask."), 3300});
    design::text(Label3, {QStringLiteral("Keep going to find out . . . "), 5400});
}

void frmMakeIon8::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        Label2.setVisible(true);
        Label3.setVisible(true);
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}
