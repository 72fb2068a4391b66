/*
 * Registers the title page and hands TitlePage the chain, the heading and the bracketed subtitle.
 */
#include "tutorials/formulae/wcft1.h"

#include "forms/pages.h"
#include "tutorials/formulae/wcft_chain.h"

REGISTER_PAGE(frmWCFT1);

frmWCFT1::frmWCFT1()
    : TitlePage(wcftChain(), "frmWCFT1", QStringLiteral("Writing Formulae"),
                QStringLiteral("(balancing the positive and negative ions)"))
{
}
