#include "tutorials/atoms/atoms5.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/atoms_common.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms5);

frmAtoms5::frmAtoms5()
    : SteppedPage(atomsChain(), "frmAtoms5")
{
    styleSentence(Label1, QStringLiteral("Most substances are made up of 2 or more types of atom joined together."),
                  600, 720, 14070, 1350);
    // Only the painted copies of Label2 and Label4 are seen.
    styleSentence(Label2, QStringLiteral("These substances are called compounds."), 600, 2640, 14070, 735);
    styleSentence(Label3, QStringLiteral("For example . . ."), 1200, 4080, 6000, 735, Alignment::Left);
    styleSentence(Label4.add(0), QStringLiteral("Water is a compound made up of "), 600, 5280, 14070, 735);
    styleSentence(Label4.add(1), QStringLiteral(" the elements hydrogen and oxygen."), 600, 6015, 14070, 735);
}

void frmAtoms5::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Painted words are kept with the page, so a repaint cannot wipe them.
        setAutoRedraw(true);
        Label1.setVisible(true);
        break;
    case 1:
        PaintCaptionHighlight(*this, Label2, QStringLiteral("compounds"), Yellow);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        PaintCaptionHighlight(*this, Label4[0], QStringLiteral("Water"), Pink);
        PaintCaptionHighlight2(*this, Label4[1], QStringLiteral("hydrogen"), QStringLiteral("oxygen"), White, Red);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
