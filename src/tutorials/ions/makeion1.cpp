/*
 * Registers the tutorial's title page and hands its heading and subtitle to TitlePage, with no
 * steps of its own.
 */
#include "tutorials/ions/makeion1.h"

#include "forms/pages.h"
#include "tutorials/ions/makeion_chain.h"

REGISTER_PAGE(frmMakeIon1);

frmMakeIon1::frmMakeIon1()
    : TitlePage(makeIonChain(), "frmMakeIon1", QStringLiteral("Making Ions"),
                QStringLiteral("(how atoms can form ions)"))
{
}
