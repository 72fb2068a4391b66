#include "tutorials/atoms/atoms8.h"

#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/atoms_common.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms8);

frmAtoms8::frmAtoms8()
    : SteppedPage(atomsChain(), "frmAtoms8")
{
    useBrightRedNavigation();
    styleSentence(Label1, QStringLiteral("You may be wondering . . . "), 1200, 1200, 12870, 735, Alignment::Left);
    styleSentence(Label2,
                  QStringLiteral("How are the atoms of one element different from the atoms of another element?"), 600,
                  2880, 14070, 1350, Alignment::Center, Yellow);
    styleSentence(Label3, QStringLiteral("First we need to find out a bit more about atoms . . . . . "), 600, 5280,
                  14070, 735);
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
