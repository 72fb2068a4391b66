// The helium atom several atoms pages show: two protons and two neutrons in
// a square about the nucleus's centre, and two electrons on one circle
// round it. The centre is where neutron 0's left edge meets proton 1's top;
// electron 0 stands at design straight above it, so the orbit's radius is
// the distance from the centre to that electron's middle.
#pragma once

#include "forms/form.h"

namespace atoms {

// Particle pictures 570 twips across, electrons 255.
struct HeliumAtom {
    double centerX = 0;
    double centerY = 0;
    double radius = 1912.5;
};

// Builds imgProton(0..1), imgNeutron(0..1) and imgElectron(0..1), hidden;
// proton 0 and neutron 1 stand left of the centre, proton 1 and neutron 0
// right of it (the two protons diagonally opposite).
void heliumAtom(forms::ControlArray<forms::Image>& imgProton, forms::ControlArray<forms::Image>& imgNeutron,
                forms::ControlArray<forms::Image>& imgElectron, const HeliumAtom& row);

// The orbit's set-up from the pictures where they stand now (after the
// layout): centre at neutron 0's Left and proton 1's Top, radius from there
// to electron 0's middle.
void setUpHeliumOrbit(const forms::ControlArray<forms::Image>& imgProton,
                      const forms::ControlArray<forms::Image>& imgNeutron,
                      const forms::ControlArray<forms::Image>& imgElectron);

void showAll(const forms::ControlArray<forms::Image>& images, bool visible = true);

} // namespace atoms
