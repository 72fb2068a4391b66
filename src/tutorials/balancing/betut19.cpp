/*
 * Lays out two balancing rules as rows of coloured text fragments and reveals one rule per step.
 * The constructor gives each fragment its designed place; ShowStep then joins the fragments of a
 * line before showing them, and passes any step after the second to cmdGoFast_Click.
 */
#include "tutorials/balancing/betut19.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/handy_hint.h"

using namespace palette;

REGISTER_PAGE(frmBETut19);

frmBETut19::frmBETut19() : SteppedPage(beTutChain(), "frmBETut19")
{
    designHandyHintTitle(Label1, QStringLiteral("Handy Hint 3"), 1988);
    struct Row { int index; const char* caption; forms::Colour colour; double left, top, width; bool shown; };
    const Row rows[] = {
        {0, "Elements which appear only ", Cyan, 3541, 2850, 6735, true},
        {1, "once", Yellow, 10141, 2850, 1695, true},
        {2, "on each side of the equation", Cyan, 4081, 3570, 7215, true},
        {3, "should be balanced ", Cyan, 4261, 4290, 4815, true},
        {4, "FIRST", Yellow, 8941, 4290, 2055, true},
        {5, ".", Cyan, 10741, 4290, 375, true},
        {11, "Elements which appear in ", Cyan, 3541, 5490, 6735, false},
        {10, "more", Yellow, 10141, 5490, 1695, false},
        {9, "than one compound on either side", Cyan, 3601, 6210, 8175, false},
        {8, "can be left until ", Cyan, 4261, 6930, 4815, false},
        {7, "LAST", Yellow, 8941, 6930, 2055, false},
        {6, ".", Cyan, 10741, 6930, 375, false},
    };
    // The index comes from the table because the second rule is numbered backwards: its first line
    // reads 11, 10 and its last 8, 7, 6.
    for (const Row& r : rows)
        designHintLine(Label2.add(r.index), QString::fromUtf8(r.caption), r.colour, r.left, r.top, r.width, r.shown);
}

void frmBETut19::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        JoinLabels2(*this, Label2[0], Label2[1], 2);
        JoinLabels3(*this, Label2[3], Label2[4], Label2[5], 2);
        for (int i = 0; i <= 5; ++i)
            Label2[i].setVisible(true);
        break;
    case 1:
        // Parts are passed in reading order, so the indexes fall. Label2[9] fills its line alone
        // and needs no joining.
        JoinLabels2(*this, Label2[11], Label2[10], 2);
        JoinLabels3(*this, Label2[8], Label2[7], Label2[6], 2);
        for (int i = 6; i <= 11; ++i)
            Label2[i].setVisible(true);
        break;
    default:
        cmdGoFast_Click();
        break;
    }
}
