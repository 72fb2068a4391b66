/*
 * Follows carbon-14 through beta decay, using the parent, arrow and product pictures of
 * BetaDecayPage. ShowStep brings these in one after another and then reasons out the new nucleus
 * in sentences. Its symbol in Label7 starts as question marks and is redrawn once the proton
 * number is known.
 */
#include "tutorials/radioactivity/radio14.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio14);

frmRadio14::frmRadio14()
    : BetaDecayPage("frmRadio14")
{
    opening.add(Label1, {240, {"The radioactive  isotope ", "Carbon-14"}, {Cyan, Yellow}});
    design::text(Label2, {"has too many neutrons to be stable.", 975});
    design::text(Label3, {"Carbon-14 had 6 protons, and has gained one.", 6480});
    design::text(Label4, {"So the new nucleus has 7 protons.", 7215});
    const char* clues[2] = {"What element is the new nucleus?",
                            "Let's look at the Periodic Table to find out what it is."};
    // The panels stand side by side: the first runs from 600 to 7470 and the second starts at
    // 7800.
    for (int k = 0; k < 2; ++k)
        radio::panel(ShapeClue, LabelClue, k, {QString::fromUtf8(clues[k]), 600 + k * 7200.0, 7980, 6870, 1380});
}

void frmRadio14::ShowStep()
{
    switch (StepCount) {
    case 0:
        opening.joinAndShow(*this);
        Label2.setVisible(true);
        break;
    case 1:
        ShowNuclideSymbol(Label6, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("14"), 90, Yellow);
        showParent();
        break;
    case 2:
        showArrows();
        break;
    case 3:
        ShowNuclideSymbol(Label7, QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), 90, Yellow);
        showProducts();
        break;
    case 4:
        Label3.setVisible(true);
        break;
    case 5:
        Label4.setVisible(true);
        // The proton number is 6 + 1 = 7, while the element is left open for the clues.
        ShowNuclideSymbol(Label7, QStringLiteral("?"), QStringLiteral("7"), QStringLiteral("?"), 90, Yellow);
        break;
    // Steps 6 and 7 show panels 0 and 1, and the first stays up beside the second.
    case 6:
    case 7:
        radio::showPanel(ShapeClue[StepCount - 6], LabelClue[StepCount - 6], true);
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
