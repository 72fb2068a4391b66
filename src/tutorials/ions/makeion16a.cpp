/*
 * Uses the periodic table to place carbon and silicon, then the semi-metals, with two clue boxes
 * opened in turn by ShowStep and put away together before the last step.
 */
#include "tutorials/ions/makeion16a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon16a);

frmMakeIon16a::frmMakeIon16a()
    : IonTablePage("frmMakeIon16a")
{
    designClueBox(0);
    designClueLine(0, 0, QStringLiteral("Semi-metals have some properties of both metals and non-metals."));
    designClueBox(1);
    designClueLine(1, 1, QStringLiteral("Semi-metals and non-metals can form compounds by covalent bonding."));
}

void frmMakeIon16a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        break;
    case 1:
        heading(QStringLiteral("Carbon and Silicon are in Group 14."));
        light({14});
        break;
    case 2:
        Label2.setCaption(QStringLiteral("Silicon is classified as a semi-metal (or metalloid)."));
        // A size down, so the long line stays clear of the group numbers
        // below it.
        Label2.setFontSize(26);
        Label2.setVisible(true);
        // 14 is not repeated here, as step 1 has already passed it to light.
        light({5, 32, 33, 51, 52, 84});
        break;
    case 3:
        openClueBox(0, 0);
        break;
    case 4:
        openClueBox(1, 1);
        break;
    case 5:
        hideClues();
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
