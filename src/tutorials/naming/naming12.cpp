/*
 * Shows its three sentences together on step 0 and leaves on step 1.
 */
#include "tutorials/naming/naming12.h"

#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut12);

frmNCTut12::frmNCTut12()
    : SteppedPage(namingChain(), "frmNCTut12")
{
    // Both coloured sentences go into the same design::Lines, so one joinAndShow call in ShowStep
    // brings them up together.
    lines.add(Label1, {2280, {"Here are some ", "non-metals"}, {Cyan, Yellow}});
    lines.add(Label2, {3015, {"you will use combined with ", "oxygen"}, {Cyan, Red}});
    design::text(Label3.add(0), {"when you are naming compounds . . .", 3750});
}

void frmNCTut12::ShowStep()
{
    switch (StepCount) {
    case 0:
        lines.joinAndShow(*this);
        Label3[0].setVisible(true);
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}
