/*
 * Places aluminium in the periodic table, then lights others of group 13 and some metals beyond
 * it. ShowStep writes the sentence about the group into Label2 itself and keeps the clue box for a
 * single line.
 */
#include "tutorials/ions/makeion13a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon13a);

frmMakeIon13a::frmMakeIon13a()
    : IonTablePage("frmMakeIon13a")
{
    designClueBox(0);
    designClueLine(0, 0, QStringLiteral("Aluminium is classified as a Basic Metal."));
}

void frmMakeIon13a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        break;
    case 1:
        light({13});
        heading(QStringLiteral("Aluminium is in Group 13"));
        break;
    case 2:
        Label2.setCaption(QStringLiteral("Elements in Group 13 form 3+ ions."));
        Label2.setVisible(true);
        light({31, 49, 81, 113});
        break;
    case 3:
        openClueBox(0, 0);
        // These lie outside group 13: tin (50), lead (82) and bismuth (83), then elements 114 to
        // 116.
        light({50, 82, 83, 114, 115, 116});
        break;
    case 4:
        hideClues();
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
