/*
 * Places oxygen in the periodic table, then moves on to other non-metals. It has two clue boxes,
 * the second for elements outside group 16, and ShowStep opens each one as it lights the elements
 * that its text names.
 */
#include "tutorials/ions/makeion12a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon12a);

frmMakeIon12a::frmMakeIon12a()
    : IonTablePage("frmMakeIon12a")
{
    designClueBox(0);
    designClueLine(0, 0, QStringLiteral("Oxygen, Sulfur and Selenium are all non-metals."));
    designClueLine(0, 1, QStringLiteral("* they all have 6 electrons in their outer shell and can form ions with a "
                                        "charge of 2-"));
    designClueBox(1);
    designClueLine(1, 2, QStringLiteral("Carbon, Nitrogen and Phosphorus are also non-metals"));
}

void frmMakeIon12a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        break;
    case 1:
        light({8});
        heading(QStringLiteral("Oxygen is in Group 16"));
        break;
    case 2:
        light({16, 34});
        openClueBox(0, 0);
        break;
    case 3:
        showClue(1);
        break;
    case 4:
        light({6, 7, 15});
        openClueBox(1, 2);
        break;
    case 5:
        hideClues();
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
