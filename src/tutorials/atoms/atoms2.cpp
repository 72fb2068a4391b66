/*
 * Reveals three statements one step at a time, with a key word in yellow in the first two. Those
 * key words are painted on the page from the captions of hidden labels, while plain lines are
 * labels made visible.
 */
#include "tutorials/atoms/atoms2.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms2);

frmAtoms2::frmAtoms2()
    : SteppedPage(atomsChain(), "frmAtoms2")
{
    design::text(Label1.add(0), {"Everything is made up of tiny, tiny,", 1320});
    // Only the painted copy of these two is seen; the labels stay hidden.
    design::text(Label1.add(1), {"tiny, tiny particles.", 2055});
    design::text(Label2, {"These particles are called atoms.", 3720});
    design::text(Label3, {"There are many different types of atoms.", 5400});
}

void frmAtoms2::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Comes before the first painting, so that the painted words survive a repaint.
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
