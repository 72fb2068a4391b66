/*
 * Registers the tutorial's title page, handing its heading and bracketed subtitle to TitlePage
 * with the isotopes chain.
 */
#include "tutorials/atoms/isotopes1.h"

#include "forms/pages.h"
#include "tutorials/atoms/isotopes_chain.h"

REGISTER_PAGE(frmIsotopes1);

frmIsotopes1::frmIsotopes1()
    : TitlePage(isotopesChain(), "frmIsotopes1", QStringLiteral("About Isotopes"),
                QStringLiteral("(when the numbers of neutrons are different)"))
{
}
