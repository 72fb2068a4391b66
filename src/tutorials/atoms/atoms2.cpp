#include "tutorials/atoms/atoms2.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/atoms_common.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms2);

frmAtoms2::frmAtoms2()
    : SteppedPage(atomsChain(), "frmAtoms2")
{
    styleSentence(Label1.add(0), QStringLiteral("Everything is made up of tiny, tiny,"), 600, 1320, 14070, 735);
    // Only the painted copy of these two is seen; the labels stay hidden.
    styleSentence(Label1.add(1), QStringLiteral("tiny, tiny particles."), 600, 2055, 14070, 735);
    styleSentence(Label2, QStringLiteral("These particles are called atoms."), 600, 3720, 14070, 735);
    styleSentence(Label3, QStringLiteral("There are many different types of atoms."), 600, 5400, 14070, 735);
}

void frmAtoms2::ShowStep()
{
    switch (StepCount) {
    case 0:
        setAutoRedraw(true);
        Label1[0].setVisible(true);
        PaintCaptionHighlight(*this, Label1[1], QStringLiteral("particles"), Yellow);
        break;
    case 1:
        PaintCaptionHighlight(*this, Label2, QStringLiteral("atoms"), Yellow);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
