/*
 * Reveals a two-line heading and then three further lines of text, one per step, before calling
 * cmdGoFast_Click. The constructor sets texts, sizes and colours, and ShowStep switches the labels
 * on.
 */
#include "tutorials/balancing/betut14.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/balancing/betut_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmBETut14);

frmBETut14::frmBETut14()
    : SteppedPage(beTutChain(), "frmBETut14")
{
    design::Lines order;
    order.add(Label1, {1650, {"The ", "ORDER ", "is"}, {Cyan, Yellow, Cyan}, {}, {}, 1110, Alignment::Left, Cyan, 48});
    design::text(Label1.add(3), {"most important.", 2730, {}, {}, 1110, Alignment::Center, Orange, 48});
    design::text(Label2, {"Balancing equations will be easy", 4050});
    design::text(Label3, {"if you can work out which elements to balance first", 4890, 2500, 10270, 1470});
    design::text(Label4, {"and which elements to leave till last.", 6330});
}

void frmBETut14::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Only the three differently coloured parts of the first line are joined. Label1[3] is a
        // line of its own, but the loop shows it together with them.
        JoinLabels3(*this, Label1[0], Label1[1], Label1[2], 2);
        for (Label& l : Label1)
            l.setVisible(true);
        break;
    case 1:
        Label2.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        Label4.setVisible(true);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
