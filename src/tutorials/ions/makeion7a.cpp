/*
 * Introduces the groups of the periodic table with a timed sweep and then singles out group 18.
 * ShowStep() starts the sweep at kSweepStep and disables cmdContinue; from there
 * TimerShowGroups_Timer() does the work, one tick at a time, with GroupShown as the shared
 * position. The last tick enables the button again, and the remaining steps light the noble gases
 * and open their clues.
 */
#include "tutorials/ions/makeion7a.h"
#include "shell/page_design.h"

#include "chemtext/periodic_table.h"
#include "forms/pages.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon7a);

frmMakeIon7a::frmMakeIon7a()
    : IonTablePage("frmMakeIon7a", 15360, 10935)
{
    designClueBox(0, true);
    designClueLine(0, 0, QStringLiteral("All elements in Group 18 are Noble Gases."));
    designClueLine(0, 1, QStringLiteral("* their outer electron shells are full."));
    designClueLine(0, 2, QStringLiteral("* they do not form compounds with other elements"));
    design::timer(TimerShowGroups, 200, [this] { TimerShowGroups_Timer(); });
}

void frmMakeIon7a::TimerShowGroups_Timer()
{
    // sweepTick() decides from the position alone what this tick does; a group number of 0 means
    // there is nothing to hide or show.
    const SweepTick t = sweepTick(GroupShown);
    if (t.hideGroup)
        for (int z : groupMembers(t.hideGroup))
            HideElement(*this, z);
    if (t.showGroup) {
        LabelPTGroupNumber[t.showGroup].setVisible(true);
        light(groupMembers(t.showGroup));
    }
    if (t.finish) {
        // The button is enabled before it gets the focus, because a disabled control cannot take
        // it.
        cmdContinue.setEnabled(true);
        cmdContinue.SetFocus();
        TimerShowGroups.setEnabled(false);
    }
    GroupShown += 1;
}

void frmMakeIon7a::ShowStep()
{
    switch (StepCount) {
    case 0:
        heading(QStringLiteral("Now let's look at the Periodic Table"));
        break;
    case 1:
        ShowTableWhiteNumbers(*this);
        Label1.setVisible(false);
        break;
    case 2:
        heading(QStringLiteral("The columns of the Periodic Table represent 18 Groups of elements."));
        break;
    case kSweepStep:
        // Starting again from 1 lets the sweep run in full each time this step is shown.
        GroupShown = 1;
        cmdContinue.setEnabled(false);
        TimerShowGroups.setEnabled(true);
        break;
    case 4:
        heading(QStringLiteral("Helium, Neon and Argon are all in Group 18"));
        light({2, 10, 18});
        break;
    case 5:
        openClueBox(0, 0);
        // The atomic numbers of the rest of group 18, krypton to oganesson; helium, neon and argon
        // were lit in the step before.
        light({36, 54, 86, 118});
        break;
    case 6:
        showClue(1);
        break;
    case 7:
        showClue(2);
        break;
    case 8:
        hideClues();
        break;
    case 9:
        cmdGoFast_Click();
        break;
    }
}
