/*
 * Shows a carbon atom, then two oxygen atoms, then draws the three squares together, with one line
 * of words for each step. The constructor prepares the lines, squares and letters, and ShowStep
 * uses the line whose number matches the step. Step 3 passes control to cmdGoFast_Click.
 */
#include "tutorials/balancing/betut2.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut2);

frmBETut2::frmBETut2()
    : SteppedPage(beTutChain(), "frmBETut2")
{
    lines.add(Label1, {1410, {"When ", "carbon"}, {Cyan, CarbonGrey}});
    lines.add(Label1, {6210, {"combines with ", "oxygen"}, {Cyan, Red}});
    lines.add(Label1, {7170, {"carbon ", "dioxide ", "is formed."}, {CarbonGrey, Red, Cyan}});

    atomSquare(Shape1, 6841, 2370, 1695, CarbonGrey);
    atomSquare(Shape2.add(0), 6001, 4290, 1695, Red);
    atomSquare(Shape2.add(1), 7681, 4290, 1695, Red);
    atomLetter(lblC, QStringLiteral("C"), 48);
    atomLetter(lblO.add(0), QStringLiteral("O"), 48);
    atomLetter(lblO.add(1), QStringLiteral("O"), 48);
}

void frmBETut2::ShowStep()
{
    switch (StepCount) {
    case 0:
        joinLabels(*this, lines[0], 2);
        showAll(lines[0]);
        Shape1.setVisible(true);
        PlaceLabelOnShape(Shape1, lblC);
        break;
    case 1:
        joinLabels(*this, lines[1], 2);
        showAll(lines[1]);
        for (int i = 0; i < 2; ++i) {
            Shape2[i].setVisible(true);
            PlaceLabelOnShape(Shape2[i], lblO[i]);
        }
        break;
    case 2: {
        joinLabels(*this, lines[2], 2);
        showAll(lines[2]);
        // The atoms close up into one row: O C O.
        const double top = (Shape1.Top() + Shape2[0].Top()) / 2;
        // The row lies midway between the two heights: tops of 2370 and 4290 give 3330. The value
        // is taken before any square moves.
        Shape1.setTop(top);
        // Each oxygen shifts by its own width, which equals the carbon's 1695, so the squares
        // touch: lefts 5146, 6841 and 8536.
        Shape2[0].Move(Shape1.Left() - Shape2[0].Width(), top);
        Shape2[1].Move(Shape1.Left() + Shape2[1].Width(), top);
        // Letters are separate labels, so they are placed again once the squares have moved.
        PlaceLabelOnShape(Shape1, lblC);
        for (int i = 0; i < 2; ++i)
            PlaceLabelOnShape(Shape2[i], lblO[i]);
        break;
    }
    case 3:
        cmdGoFast_Click();
        break;
    }
}
