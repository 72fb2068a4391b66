/*
 * Lays out the labels around helium's symbol and ties two of them to the parts they explain; the
 * stepping is left to HeliumSymbolPage.
 */
#include "tutorials/isotopes/isotopes5.h"

#include "forms/pages.h"
#include "shell/page_design.h"

using isotopes::NuclidePart;

REGISTER_PAGE(frmIsotopes5);

frmIsotopes5::frmIsotopes5()
    : HeliumSymbolPage("frmIsotopes5", QString())
{
    design::text(Label1, {"The symbol for helium is", 600});
    design::text(Label2, {"This is the symbol for the element Helium.", 5520, 9000, 5670, 1350});
    design::text(Label3, {"This is the atomic number of the element Helium", 6960, 1200, 6300, 1350});
    // Label4 gets its place and size here, but no text.
    design::text(Label4.add(0), {QString(), 1560, 6900, 2400, 2760});
    pointOut(Label2, NuclidePart::Symbol);
    pointOut(Label3, NuclidePart::AtomicNumber);
}
