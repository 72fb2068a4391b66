/*
 * Registers the title page and, once TitlePage has been constructed with its texts, moves the
 * labels to this page's own positions.
 */
#include "tutorials/balancing/betut1.h"

#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"

REGISTER_PAGE(frmBETut1);

frmBETut1::frmBETut1()
    : TitlePage(beTutChain(), "frmBETut1", QStringLiteral("Balancing Equations"),
                QStringLiteral("(counting the atoms on the left and right hand sides . . .)"))
{
    Label1[0].Move(2228, 1590, 10815, 4695);
    Label1[1].Move(2273, 1635, 10815, 4695);
    Label2.Move(2881, 6750, 9615, 1335);
}
