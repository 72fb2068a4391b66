/*
 * Registers the page and hands its chain, page name, title and subtitle to TitlePage.
 */
#include "tutorials/isotopes/isotopes1.h"

#include "forms/pages.h"
#include "tutorials/isotopes/isotopes_chain.h"

REGISTER_PAGE(frmIsotopes1);

frmIsotopes1::frmIsotopes1()
    : TitlePage(isotopesChain(), "frmIsotopes1", QStringLiteral("About Isotopes"),
                QStringLiteral("(when the numbers of neutrons are different)"))
{
}
