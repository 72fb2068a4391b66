#include "tutorials/balancing/betut20.h"

#include "forms/pages.h"
#include "shell/global1.h"
#include "shell/page_design.h"

REGISTER_PAGE(frmBETut20);

// Every part of its text lines is cyan.
frmBETut20::frmBETut20() : WorkedExamplePage("frmBETut20", betut::workedExample20(), palette::Cyan)
{
    design::buttons(CmdAnswer, {{"calcium", 5048, 5310, 3015}, {"oxygen", 5048, 6390, 3015},
                                {"hydrogen", 5048, 7470, 3015}});
    design::praise(lblPraise, {8408, 7590});
    // On the hydrogen row, between the table's two halves.
    imgBalLast.setPicture(Global1::get().ImageBalanceLast.picture());
    imgBalLast.Move(6968, 4230, 1575, 975);
    imgBalLast.setVisible(false);
}
