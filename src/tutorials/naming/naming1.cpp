/*
 * Supplies the chain, form name, title and subtitle, and leaves all other behaviour to TitlePage.
 */
#include "tutorials/naming/naming1.h"

#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

REGISTER_PAGE(frmNCTut1);

frmNCTut1::frmNCTut1()
    : TitlePage(namingChain(), "frmNCTut1", QStringLiteral("Naming Compounds"),
                QStringLiteral("(what do you call a compound made of  . . . ?)"))
{
}
