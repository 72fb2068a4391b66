/*
 * Shows a turning helium atom beside four sentences that come up one at a time. Step 0 shows the
 * whole atom and starts the timer, steps 1 to 4 each add a sentence and leave the earlier ones
 * standing, and step 5 moves on.
 */
#include "tutorials/atoms/atoms11.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/helium_atom.h"
#include "tutorials/common/orbit.h"

using namespace forms;
using namespace palette;
using namespace atoms;

REGISTER_PAGE(frmAtoms11);

namespace {
// The sentences stand right of the atom, three lines each.
constexpr double kTextLeft = 5520;
// 5520 + 9150 = 14670, the same right edge as a default sentence (600 + 14070).
constexpr double kTextWidth = 9150;
constexpr double kTextHeight = 2100;
} // namespace

frmAtoms11::frmAtoms11()
    : SteppedPage(atomsChain(), "frmAtoms11")
{
    // The tops passed in are 2220 apart and each box is 2100 high, which leaves 120 between
    // sentences; a taller box needs tops set further apart.
    auto sentence = [](const char* caption, double top) {
        return design::Text{caption, top, kTextLeft, kTextWidth, kTextHeight, Alignment::Left};
    };
    design::text(Label1.add(0), sentence("Almost all of the mass of the atom is made up of the protons and neutrons "
                                         "in the nucleus.", 360));
    design::text(Label2.add(0), sentence("The electrons are so small and light that they don't make any difference "
                                         "to the mass of the atom.", 2580));
    design::text(Label3, sentence("However, almost all of the space in the atom is taken up by the tiny moving "
                                  "electrons.", 4800));
    design::text(Label4, sentence("The nucleus takes up only a tiny space in the middle of the atom.", 7020));

    heliumAtom(imgProton, imgNeutron, imgElectron, {2760, 5040});
    design::timer(Timer1, 100, [this] { Timer1_Timer(); });
}

// Runs after the layout, so the pictures already have their places on the page, and before step 0,
// which already puts the electrons on the orbit.
void frmAtoms11::beforeFirstStep() { setUpHeliumOrbit(imgProton, imgNeutron, imgElectron); }

void frmAtoms11::Timer1_Timer() { OrbitTimerTick(imgElectron, Electrons::Two); }

void frmAtoms11::ShowStep()
{
    switch (StepCount) {
    case 0:
        showAll(imgProton);
        showAll(imgNeutron);
        PlaceElectrons(imgElectron, Electrons::Two);
        showAll(imgElectron);
        Timer1.setEnabled(true);
        break;
    case 1:
        Label1[0].setVisible(true);
        break;
    case 2:
        Label2[0].setVisible(true);
        break;
    case 3:
        Label3.setVisible(true);
        break;
    case 4:
        Label4.setVisible(true);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
