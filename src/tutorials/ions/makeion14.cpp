/*
 * Announces the special cases with one sentence made of three labels, so that its middle part can
 * have its own colour. Step 0 shows the sentence whole, and step 1 leaves through
 * cmdGoFast_Click().
 */
#include "tutorials/ions/makeion14.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

REGISTER_PAGE(frmMakeIon14);

frmMakeIon14::frmMakeIon14()
    : SteppedPage(makeIonChain(), "frmMakeIon14")
{
    design::text(Label1, {QStringLiteral("Now let's look at "), 4200, 600, 4690, 735, Alignment::Left, palette::Cyan,
                          palette::SentencePoints, true});
    // The labels start out as equal columns: 600 + 4690 = 5290, and 5290 + 4690 = 9980 for the
    // third.
    design::text(Label2, {QStringLiteral("3 special cases"), 4200, 5290, 4690, 735, Alignment::Left, palette::Yellow});
    design::text(Label3, {QStringLiteral(" . . . ."), 4200, 9980, 4690, 735, Alignment::Left});
}

void frmMakeIon14::ShowStep()
{
    switch (StepCount) {
    case 0:
        // The labels are joined while still hidden, so the starting columns are not seen.
        JoinLabels3(*this, Label1, Label2, Label3, 2);
        Label1.setVisible(true);
        Label2.setVisible(true);
        Label3.setVisible(true);
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}
