/*
 * Places calcium in the periodic table and introduces the other metals of group 2. One clue box
 * holds six lines; ShowStep opens it with the first, adds one line per step and hides them before
 * the page ends.
 */
#include "tutorials/ions/makeion11a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon11a);

frmMakeIon11a::frmMakeIon11a()
    : IonTablePage("frmMakeIon11a")
{
    designClueBox(0, true);
    designClueLine(0, 0, QStringLiteral("Group 2 Elements are known as \"Alkaline Earth Metals\""));
    designClueLine(0, 1, QStringLiteral("* they all have 2 electrons in their outer shell"));
    designClueLine(0, 2, QStringLiteral("* they all want to give away both their electrons"));
    designClueLine(0, 3, QStringLiteral("* they all form ions with 2 positive charges"));
    designClueLine(0, 4, QStringLiteral("* they are less reactive than Group 1 elements"));
    designClueLine(0, 5, QStringLiteral("* like Group 1, the larger atoms are the most reactive in the group."));
    designArrow(0, false, QStringLiteral("increasing reactivity"));
    designArrow(1, true, QStringLiteral("increasing reactivity of Halogens"));
}

void frmMakeIon11a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        showArrow(0);
        showArrow(1);
        break;
    case 1:
        light({20});
        heading(QStringLiteral("Calcium is in Group 2"));
        break;
    case 2:
        // Calcium (20) is not in this list, as the step before has already passed it to light().
        light({4, 12, 38, 56, 88});
        openClueBox(0, 0);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        showClue(StepCount - 2);
        break;
    case 8:
        hideClues();
        break;
    case 9:
        cmdGoFast_Click();
        break;
    }
}
