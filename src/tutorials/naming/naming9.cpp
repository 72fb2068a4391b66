/*
 * Builds up one sentence over four steps, each adding a line below the last, then leaves at step
 * 4. The constructor gives each group its height, words and matching colours, while joinAndShow is
 * called only when the group's step arrives. Earlier lines are not hidden, so the whole sentence
 * stands at step 3.
 */
#include "tutorials/naming/naming9.h"

#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut9);

frmNCTut9::frmNCTut9()
    : SteppedPage(namingChain(), "frmNCTut9")
{
    design::text(Label1, {"Now we will look at", 1200});
    design::text(Label2, {"compounds made up of", 1935});
    threeElements.add(Label3, {2670, {"3 ", "elements,"}, {Yellow, Cyan}});
    aMetal.add(Label5, {3720, {"a ", "metal", ","}, {Cyan, Yellow, Cyan}});
    aNonMetal.add(Label6, {4455, {"a ", "non-metal"}, {Cyan, Orange}});
    andOxygen.add(Label7, {5190, {"and ", "oxygen", "."}, {Cyan, Red, Cyan}});
}

void frmNCTut9::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        Label2.setVisible(true);
        threeElements.joinAndShow(*this);
        break;
    case 1:
        aMetal.joinAndShow(*this);
        break;
    case 2:
        aNonMetal.joinAndShow(*this);
        break;
    case 3:
        andOxygen.joinAndShow(*this);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
