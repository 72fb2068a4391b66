/*
 * Sets up only what is particular to this page: three answer buttons, the place of the praise and
 * the two cross arrows. The steps themselves run in WorkedExamplePage, driven by the example
 * passed to its constructor.
 */
#include "tutorials/balancing/betut25.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/balancing/cross_arrows.h"

REGISTER_PAGE(frmBETut25);

frmBETut25::frmBETut25() : WorkedExamplePage("frmBETut25", betut::workedExample25(), palette::Magenta)
{
    design::buttons(CmdAnswer, {{"4", 4568, 7740, 1455}, {"6", 6368, 7740, 1455}, {"12", 8048, 7740, 1455}});
    design::praise(lblPraise, {9720, 7800, 4215});
    // Each ends in a head: up at the 3, down at the coefficient.
    designCrossArrow(Line2, palette::Orange,
                     {{11175, 2640, 11175, 2940}, {6495, 2940, 11175, 2940}, {6495, 2520, 6495, 2940},
                      {11160, 2640, 11040, 2760}, {11160, 2640, 11280, 2760}});
    // Elements 0 to 2 are the shaft and 3 and 4 the head strokes.
    designCrossArrow(Line3, palette::LightMagenta,
                     {{7815, 1260, 7815, 1860}, {9255, 1260, 7815, 1260}, {9255, 1260, 9255, 1620},
                      {9375, 1440, 9255, 1620}, {9120, 1440, 9240, 1560}});
}
