/*
 * Hands worked example 18 and its colour to WorkedExamplePage, adding no behaviour.
 */
#include "tutorials/balancing/betut18.h"

#include "forms/pages.h"

REGISTER_PAGE(frmBETut18);

frmBETut18::frmBETut18() : WorkedExamplePage("frmBETut18", betut::workedExample18(), palette::Magenta) {}
