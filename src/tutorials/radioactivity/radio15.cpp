// Radioactivity tutorial, page 15: carbon has become nitrogen, looked up in
// the periodic table.
#include "forms/pages.h"
#include "tutorials/radioactivity/radio_table.h"

namespace {

class frmRadio15 : public radio::TableLookUpPage {
public:
    frmRadio15()
        : TableLookUpPage("frmRadio15", {6, 7, "Carbon is element number 6.",
                                         "It has changed into Nitrogen, element number 7.",
                                         "radio/pointer_right.svg", true})
    {
    }
};

} // namespace

REGISTER_PAGE(frmRadio15);
