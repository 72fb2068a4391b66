/*
 * Lays out the page's sentences in the constructor and brings them up one step at a time. Label1
 * and Label3 are shown as labels, while Label2 and Label4 serve as sources of caption and position
 * for text painted on the page. StepCount picks the case, and case 4 hands over to
 * cmdGoFast_Click.
 */
#include "tutorials/atoms/atoms5.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms5);

frmAtoms5::frmAtoms5()
    : SteppedPage(atomsChain(), "frmAtoms5")
{
    design::text(Label1, {"Most substances are made up of 2 or more types of atom joined together.", 720, {}, {}, 1350});
    // Only the painted copies of Label2 and Label4 are seen.
    design::text(Label2, {"These substances are called compounds.", 2640});
    design::text(Label3, {"For example . . .", 4080, 1200, 6000, {}, Alignment::Left});
    design::text(Label4.add(0), {"Water is a compound made up of ", 5280});
    design::text(Label4.add(1), {" the elements hydrogen and oxygen.", 6015});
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
        // One sentence is split over two labels, so both halves are painted in the same step. The
        // second call pairs words with colours in order: hydrogen White, oxygen Red.
        PaintCaptionHighlight(*this, Label4[0], QStringLiteral("Water"), Pink);
        PaintCaptionHighlight2(*this, Label4[1], QStringLiteral("hydrogen"), QStringLiteral("oxygen"), White, Red);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
