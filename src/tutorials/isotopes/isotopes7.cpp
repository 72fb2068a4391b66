/*
 * Lays out helium's complete symbol with mass number 4 and ties one label to each of its three
 * parts. The stepping is left to HeliumSymbolPage, so the constructor is all the page adds.
 */
#include "tutorials/isotopes/isotopes7.h"

#include "forms/pages.h"
#include "shell/page_design.h"

using namespace forms;
using namespace palette;
using isotopes::NuclidePart;

REGISTER_PAGE(frmIsotopes7);

frmIsotopes7::frmIsotopes7()
    : HeliumSymbolPage("frmIsotopes7", QStringLiteral("4"))
{
    design::text(Label1, {"The complete symbol for helium is", 600});
    design::text(Label2, {"This is the symbol for the element Helium.", 6600, 9600, 5070, 1230, Alignment::Center, Cyan, 26.25});
    design::text(Label3, {"This is the atomic number.", 6600, 1200, 5100, 1230, Alignment::Center, Cyan, 26.25});
    // The mass number needs a label of this page's own, placed above the atomic number's label on
    // the left.
    design::text(Label5, {"This is the mass number : number of protons plus neutrons.", 1320, 600, 5100, 1830,
                          Alignment::Center, Cyan, 26.25});
    design::text(Label4.add(0), {QString(), 2400, 7200, 2400, 2760});
    pointOut(Label2, NuclidePart::Symbol);
    pointOut(Label3, NuclidePart::AtomicNumber);
    pointOut(Label5, NuclidePart::MassNumber);
}
