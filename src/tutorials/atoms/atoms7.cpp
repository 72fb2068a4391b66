#include "tutorials/atoms/atoms7.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms7);

frmAtoms7::frmAtoms7()
    : SteppedPage(atomsChain(), "frmAtoms7")
{
    // Step 0 paints on the page, so the page is up before it runs.
    showBeforeFirstStep = true;

    design::text(Label1.add(0), {" Sugar is a compound made up of the ", 600, 480, 10200});
    design::text(Label1.add(1), {"elements carbon, hydrogen and oxygen.", 1335, 480, 10200});
    Label1[0].setVisible(true);
    Label1[1].setVisible(true);
    design::text(Label2.add(0), {"Vinegar is also a compound made up of", 2880, 480, 10200});
    design::text(Label2.add(1), {"carbon, hydrogen and oxygen,", 3615, 480, 10200});
    design::text(Label3, {"but it is different from sugar because the atoms are arranged differently.", 5160, {}, {}, 1350});

    design::picture(Image2, {"atoms/sugar.svg", 11400, 240, 2400, 2160});
    design::picture(Image4Vinegar, {"atoms/vinegar.svg", 11400, 2520, 2400, 2400});
    design::picture(Image3, {"atoms/carbon_hydrogen_oxygen.svg", 5985, 6660, 3300, 2520});
    Image3.setVisible(true);
}

void frmAtoms7::ShowStep()
{
    switch (StepCount) {
    case 0:
        // The painted copies take the place of the two sentences: painting
        // lies under the page's labels, so the plain cyan labels would cover
        // the coloured words. Painted words are kept with the page, so a
        // repaint cannot wipe them.
        setAutoRedraw(true);
        Label1[0].setVisible(false);
        Label1[1].setVisible(false);
        PaintCaptionHighlight(*this, Label1[0], QStringLiteral("Sugar"), Yellow);
        PaintCaptionHighlight3(*this, Label1[1], QStringLiteral("carbon"), QStringLiteral("hydrogen"),
                               QStringLiteral("oxygen"), Grey, White, Red);
        Image2.setVisible(true);
        break;
    case 1:
        PaintCaptionHighlight(*this, Label2[0], QStringLiteral("Vinegar"), Yellow);
        PaintCaptionHighlight3(*this, Label2[1], QStringLiteral("carbon"), QStringLiteral("hydrogen"),
                               QStringLiteral("oxygen"), Grey, White, Red);
        Image4Vinegar.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
