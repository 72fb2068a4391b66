#include "tutorials/atoms/atoms1.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

REGISTER_PAGE(frmAtoms1);

// This page is designed a little taller than the others.
frmAtoms1::frmAtoms1()
    : TitlePage(atomsChain(), "frmAtoms1", QStringLiteral("Atoms, Elements and Compounds"),
                QStringLiteral("(an introduction to particles)"), 15270, 10665)
{
}
