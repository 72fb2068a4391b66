// Radioactivity tutorial, page 11: americium has become neptunium, looked up
// in the periodic table.
#include "forms/pages.h"
#include "tutorials/radioactivity/radio_table.h"

namespace {

class frmRadio11 : public radio::TableLookUpPage {
public:
    frmRadio11()
        : TableLookUpPage("frmRadio11", {95, 93, "Americium is element number 95.",
                                         "It has changed into Neptunium, element number 93.",
                                         "radio/pointer_left.svg", false})
    {
    }
};

} // namespace

REGISTER_PAGE(frmRadio11);
