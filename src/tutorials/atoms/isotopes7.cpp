/*
 * Sets the captions in the constructor, draws the helium symbol at load, then uncovers one label
 * and its arrow per step. The arrows run from labels placed by the constructor to parts of the
 * symbol, so both have to exist before Form_Load aims them. ShowStep only makes things visible,
 * and its last step goes to cmdGoFast_Click.
 */
#include "tutorials/atoms/isotopes7.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/isotopes_chain.h"
#include "tutorials/atoms/isotopes_common.h"

using namespace forms;
using namespace palette;
using isotopes::NuclidePart;

REGISTER_PAGE(frmIsotopes7);

frmIsotopes7::frmIsotopes7()
    : SteppedPage(isotopesChain(), "frmIsotopes7")
{
    design::text(Label1, {"The complete symbol for helium is", 600});
    design::text(Label2, {"This is the symbol for the element Helium.", 6600, 9600, 5070, 1230, Alignment::Center, Cyan, 26.25});
    design::text(Label3, {"This is the atomic number.", 6600, 1200, 5100, 1230, Alignment::Center, Cyan, 26.25});
    design::text(Label5, {"This is the mass number : number of protons plus neutrons.", 1320, 600, 5100, 1830,
                          Alignment::Center, Cyan, 26.25});
    design::text(Label4.add(0), {QString(), 2400, 7200, 2400, 2760});
}

void frmIsotopes7::Form_Load()
{
    SteppedPage::Form_Load();
    ShowNuclideSymbol(Label4, QStringLiteral("He"), QStringLiteral("2"), QStringLiteral("4"), 120, Magenta);
    // An arrow takes three neighbouring entries of Line1, so the start index goes up by three.
    // ShowStep passes the same 0, 3 and 6 to showArrow; change both places together.
    isotopes::pointAt(Line1, 0, Label2, Label4, NuclidePart::Symbol, 10);
    isotopes::pointAt(Line1, 3, Label3, Label4, NuclidePart::AtomicNumber, 10);
    isotopes::pointAt(Line1, 6, Label5, Label4, NuclidePart::MassNumber, 10);
}

void frmIsotopes7::ShowStep()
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
        Label5.setVisible(true);
        design::showArrow(Line1, 6, true);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
