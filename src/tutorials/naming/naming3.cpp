/*
 * Introduces the first kind of compound, two elements of which one is a metal and one a non-metal.
 * Step 0 shows three lines at once and step 1 adds the fourth.
 */
#include "tutorials/naming/naming3.h"

#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut3);

frmNCTut3::frmNCTut3()
    : SteppedPage(namingChain(), "frmNCTut3")
{
    design::text(Label1, {"First we will look at", 1560});
    design::text(Label2, {"compounds made up of", 2295});
    // Each caption is paired by position with a colour, so both lists need the same length.
    twoElements.add(Label3, {3030, {"2 ", "elements,"}, {Yellow, Cyan}});
    metalAndNonMetal.add(Label5, {3765, {"a ", "metal ", "and a ", "non-metal", "."}, {Cyan, Yellow, Cyan, Yellow, Cyan}});
}

void frmNCTut3::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        Label2.setVisible(true);
        twoElements.joinAndShow(*this);
        break;
    case 1:
        metalAndNonMetal.joinAndShow(*this);
        break;
    case 2:
        cmdGoFast_Click();
        break;
    }
}
