/*
 * Gives a worked example two cross-multiplying arrows, each of just three segments, a bar and two
 * uprights with no head strokes; WorkedExamplePage runs the steps.
 */
#include "tutorials/balancing/betut26.h"

#include "forms/pages.h"
#include "tutorials/balancing/cross_arrows.h"

REGISTER_PAGE(frmBETut26);

frmBETut26::frmBETut26() : WorkedExamplePage("frmBETut26", betut::workedExample26(), palette::Magenta)
{
    designCrossArrow(Line2, palette::Orange, {{11175, 2310, 11175, 2670}, {6495, 2670, 11175, 2670}, {6495, 2190, 6495, 2670}});
    designCrossArrow(Line3, palette::LightMagenta, {{7575, 1110, 7575, 1710}, {9135, 1110, 7575, 1110}, {9135, 1110, 9135, 1470}});
}
