/*
 * Sets up three sentences and reveals one at each of steps 0 to 2, then hands over to
 * cmdGoFast_Click at step 3. No step hides anything again, so the sentences build up on the page
 * until it is left.
 */
#include "tutorials/atoms/atoms8.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms8);

frmAtoms8::frmAtoms8()
    : SteppedPage(atomsChain(), "frmAtoms8")
{
    useBrightRedNavigation();
    design::text(Label1, {"You may be wondering . . . ", 1200, 1200, 12870, {}, Alignment::Left});
    design::text(Label2, {"How are the atoms of one element different from the atoms of another element?", 2880, {}, {}, 1350, Alignment::Center, Yellow});
    design::text(Label3, {"First we need to find out a bit more about atoms . . . . . ", 5280});
}

void frmAtoms8::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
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
