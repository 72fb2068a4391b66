/*
 * Lays out a page of coloured sentences beside a helium atom and lets ShowStep reveal it piece by
 * piece as StepCount rises. The protons, neutrons and electrons appear in the same step as the
 * words that name them. The orbit is measured in beforeFirstStep, and from step 6 Timer1 moves the
 * two electrons along it.
 */
#include "tutorials/atoms/atoms15.h"
#include "shell/page_design.h"

#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/helium_atom.h"
#include "tutorials/common/orbit.h"

using namespace forms;
using namespace palette;
using namespace atoms;

REGISTER_PAGE(frmAtoms15);

namespace {
// The particles' lines stand left of the atom.
constexpr double kLeft = 600;
// The lines end at 600 + 8400 = 9000. The orbit reaches left to 11400 - 1912.5 - 127.5 = 9360,
// counting half an electron's width, so the words and the turning electrons do not meet.
constexpr double kWidth = 8400;
} // namespace

frmAtoms15::frmAtoms15()
    : SteppedPage(atomsChain(), "frmAtoms15")
{
    design::text(Label1, {"So remember,", 240, 600, 6000, {}, Alignment::Left});
    elements.add(Label2, {975, {"Elements ", "contain only ", "one ", "type of atom."}, {Yellow, Cyan, Yellow, Cyan}});
    compounds.add(Label3, {1710, {"Compounds ", "contain ", "2 or more ", "elements."}, {Orange, Cyan, Orange, Cyan}});
    design::text(Label4, {"Atoms are made of . . .", 2685, 600, 8000, {}, Alignment::Left});
    protons.add(Label5, {3660, {"p", "ositive ", "p", "rotons,"}, {Red, Cyan, Red, Cyan}, kLeft, kWidth});
    neutrons.add(Label6, {4635, {"neut", "ral ", "neut", "rons,"}, {DarkGreen, Cyan, DarkGreen, Cyan}, kLeft, kWidth});
    design::text(Label8, {"and", 5610, kLeft, kWidth});
    electrons.add(Label7, {6585, {"n", "e", "gative ", "e", "lectrons."}, {Cyan, BrightBlue, Cyan, BrightBlue, Cyan}, kLeft, kWidth});

    heliumAtom(imgProton, imgNeutron, imgElectron, {11400, 6450});
    design::timer(Timer1, 100, [this] { Timer1_Timer(); });
}

void frmAtoms15::beforeFirstStep() { setUpHeliumOrbit(imgProton, imgNeutron, imgElectron); }

void frmAtoms15::Timer1_Timer() { OrbitTimerTick(imgElectron, Electrons::Two); }

void frmAtoms15::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        elements.joinAndShow(*this);
        break;
    case 2:
        compounds.joinAndShow(*this);
        break;
    case 3:
        Label4.setVisible(true);
        break;
    case 4:
        protons.joinAndShow(*this);
        showAll(imgProton);
        break;
    case 5:
        neutrons.joinAndShow(*this);
        showAll(imgNeutron);
        break;
    case 6:
        Label8.setVisible(true);
        electrons.joinAndShow(*this);
        // The electrons take their places while still hidden, and the timer starts last, so they
        // do not jump when they appear.
        PlaceElectrons(imgElectron, Electrons::Two);
        showAll(imgElectron);
        Timer1.setEnabled(true);
        break;
    // kReturnStep is 7 and fills the gap between 6 and 8; a step inserted before it means moving
    // the constant too.
    case kReturnStep:
        makeContinueReturnToMenu();
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
