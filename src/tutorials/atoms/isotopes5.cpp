/*
 * Explains the symbol for helium with two notes, each shown together with an arrow to the part it
 * describes. The symbol and the arrows are prepared in Form_Load, and ShowStep then reveals the
 * notes one after the other.
 */
#include "tutorials/atoms/isotopes5.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/isotopes_chain.h"
#include "tutorials/atoms/isotopes_common.h"

using namespace forms;
using namespace palette;
using isotopes::NuclidePart;

REGISTER_PAGE(frmIsotopes5);

frmIsotopes5::frmIsotopes5()
    : SteppedPage(isotopesChain(), "frmIsotopes5")
{
    design::text(Label1, {"The symbol for helium is", 600});
    design::text(Label2, {"This is the symbol for the element Helium.", 5520, 9000, 5670, 1350});
    design::text(Label3, {"This is the atomic number of the element Helium", 6960, 1200, 6300, 1350});
    design::text(Label4.add(0), {QString(), 1560, 6900, 2400, 2760});
}

void frmIsotopes5::Form_Load()
{
    SteppedPage::Form_Load();
    // The symbol is filled in before the arrows are aimed, since they point at parts of it.
    ShowNuclideSymbol(Label4, QStringLiteral("He"), QStringLiteral("2"), QString(), 120, Magenta);
    // The 0 and 3 say where each arrow begins in Line1; ShowStep must pass the same numbers to
    // show the matching arrow.
    isotopes::pointAt(Line1, 0, Label2, Label4, NuclidePart::Symbol, 10);
    isotopes::pointAt(Line1, 3, Label3, Label4, NuclidePart::AtomicNumber, 10);
}

void frmIsotopes5::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        Label2.setVisible(true);
        design::showArrow(Line1, 0, true);
        break;
    case 2:
        Label3.setVisible(true);
        design::showArrow(Line1, 3, true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
