/*
 * Lights sodium in the periodic table and then widens the view to its whole family, with one clue
 * for each shared property. The constructor writes the clue lines and the arrow, hidden until
 * ShowStep() calls for them by StepCount. prepareTable() at step 1 comes before the steps that
 * light single elements.
 */
#include "tutorials/ions/makeion9a.h"

#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon9a);

frmMakeIon9a::frmMakeIon9a()
    : IonTablePage("frmMakeIon9a")
{
    designClueBox(0, true);
    designClueLine(0, 0, QStringLiteral("Group 1 Elements are known as \"Alkali Metals\""));
    designClueLine(0, 1, QStringLiteral("* they all have one electron in their outer shell"));
    designClueLine(0, 2, QStringLiteral("* they all want to give their outer electron away, so they are very reactive"));
    designClueLine(0, 3, QStringLiteral("* they all form ions with one positive charge"));
    designClueLine(0, 4, QStringLiteral("* the larger the atom, the more reactive it is"));
    designArrow(0, false, QStringLiteral("increasing reactivity"));
}

void frmMakeIon9a::ShowStep()
{
    switch (StepCount) {
    case 0:
        heading(QStringLiteral("Let's look at the Periodic Table again."));
        break;
    case 1:
        prepareTable();
        light(familyMembers(elements::Category::NobleGas));
        break;
    case 2:
        light({11});
        heading(QStringLiteral("Sodium is in Group 1"));
        break;
    case 3:
        Label2.setCaption(QStringLiteral("because it has one electron in its outer shell."));
        Label2.setVisible(true);
        break;
    case 4:
        openClueBox(0, 0);
        // The atomic numbers of the other alkali metals, lithium to francium. Hydrogen, number 1,
        // is left out: it heads group 1 but is not a metal of this family.
        light({3, 19, 37, 55, 87});
        break;
    case 5:
    case 6:
    case 7:
        // Clue 0 opened with the box, so steps 5 to 7 show clues 1 to 3.
        showClue(StepCount - 4);
        break;
    case 8:
        // The clue about larger atoms and the arrow for reactivity make one point, so they share a
        // step.
        showClue(4);
        showArrow(0);
        break;
    case 9:
        hideClues();
        break;
    case 10:
        cmdGoFast_Click();
        break;
    }
}
