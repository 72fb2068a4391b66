/*
 * Shows chlorine's place in the periodic table and then the halogens as a group. The constructor
 * prepares one clue box with five lines and two arrows; ShowStep lights elements by atomic number
 * and uncovers the lines one by one before hiding them again.
 */
#include "tutorials/ions/makeion10a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon10a);

frmMakeIon10a::frmMakeIon10a()
    : IonTablePage("frmMakeIon10a")
{
    designClueBox(0, true);
    designClueLine(0, 0, QStringLiteral("Group 17 Elements are known as \"Halogens\""));
    designClueLine(0, 1, QStringLiteral("* they all have 7 electrons in their outer shell"));
    designClueLine(0, 2, QStringLiteral("* they all want to receive one electron"));
    designClueLine(0, 3, QStringLiteral("* they all form ions with one negative charge"));
    designClueLine(0, 4, QStringLiteral("* the smaller the atom, the more reactive the element is. (Notice this is "
                                        "different from Group 1)"));
    designArrow(0, false, QStringLiteral("increasing reactivity"));
    designArrow(1, true, QStringLiteral("increasing reactivity of Halogens"));
}

void frmMakeIon10a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        showArrow(0);
        break;
    case 1:
        light({17});
        heading(QStringLiteral("Chlorine is in Group 17"));
        break;
    case 2:
        // The atomic numbers run from fluorine (9) to tennessine (117), with chlorine (17) passed
        // again.
        light({9, 17, 35, 53, 85, 117});
        openClueBox(0, 0);
        break;
    case 3:
    case 4:
    case 5:
        showClue(StepCount - 2);
        break;
    case 6:
        showClue(4);
        showArrow(1);
        break;
    case 7:
        hideClues();
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
