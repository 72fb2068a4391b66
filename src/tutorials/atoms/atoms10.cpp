/*
 * Sets up the helium page and then reveals it step by step. The constructor makes the sentences,
 * atom pictures and timer, beforeFirstStep prepares the orbit, and ShowStep adds whatever
 * StepCount selects until the timer turns the electrons.
 */
#include "tutorials/atoms/atoms10.h"
#include "shell/page_design.h"

#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/helium_atom.h"
#include "tutorials/common/orbit.h"

using namespace forms;
using namespace palette;
using namespace atoms;

REGISTER_PAGE(frmAtoms10);

frmAtoms10::frmAtoms10()
    : SteppedPage(atomsChain(), "frmAtoms10")
{
    // The captions carry their own blanks because joinAndShow sets the labels end to end; without
    // them the words would run together.
    middle.add(Label1, {360, {"The ", "protons ", "and ", "neutrons ", "are found"}, {Cyan, Red, Cyan, Green, Cyan}});
    middle.add(Label1, {1095, {"in the ", "middle ", "of the atom."}, {Cyan, Yellow, Cyan}});
    nucleus.add(Label2, {1830, {"This is called the ", "NUCLEUS."}});
    design::text(Label3, {"The nucleus of a helium atom has 2 protons", 2565});
    design::text(Label4, {"and 2 neutrons.", 3300});

    heliumAtom(imgProton, imgNeutron, imgElectron, {7635, 6030});
    design::timer(Timer1, 100, [this] { Timer1_Timer(); });
}

void frmAtoms10::beforeFirstStep() { setUpHeliumOrbit(imgProton, imgNeutron, imgElectron); }

void frmAtoms10::Timer1_Timer() { OrbitTimerTick(imgElectron, Electrons::Two); }

void frmAtoms10::ShowStep()
{
    switch (StepCount) {
    case 0:
        middle.joinAndShow(*this);
        break;
    case 1:
        // Element 1 is "NUCLEUS."; its row was built without colours, so it is cyan until here.
        Label2[1].setForeColor(Yellow);
        nucleus.joinAndShow(*this);
        break;
    case 2:
        Label3.setVisible(true);
        showAll(imgProton);
        break;
    case 3:
        Label4.setVisible(true);
        showAll(imgNeutron);
        break;
    case kOrbitStep:
        Label4.setVisible(false);
        Label3.setCaption(QStringLiteral("2 electrons orbit around the helium nucleus."));
        // The electrons take their orbit places while still hidden, and the timer, started last,
        // moves them on from there.
        PlaceElectrons(imgElectron, Electrons::Two);
        showAll(imgElectron);
        Timer1.setEnabled(true);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
