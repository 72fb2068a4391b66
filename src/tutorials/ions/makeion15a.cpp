/*
 * Lays out a periodic-table page once in the constructor, then lets ShowStep uncover it one
 * StepCount value at a time, ending with a call to cmdGoFast_Click.
 */
#include "tutorials/ions/makeion15a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon15a);

frmMakeIon15a::frmMakeIon15a()
    : IonTablePage("frmMakeIon15a")
{
    designClueBox(0);
    designClueLine(0, 0, QStringLiteral("Hydrogen is not a metal."));
    designClueLine(0, 1, QStringLiteral("* it is placed in Group 1 because it has one outer shell electron"));
    designClueLine(0, 2, QStringLiteral("* it forms 1+ ions"));
}

void frmMakeIon15a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        break;
    case 1:
        heading(QStringLiteral("Hydrogen"));
        light({1});
        break;
    case 2:
        openClueBox(0, 0);
        break;
    case 3:
    case 4:
        showClue(StepCount - 2);
        // Step 3 gives 1 and step 4 gives 2, the numbers of the second and third clue lines.
        break;
    case 5:
        hideClues();
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
