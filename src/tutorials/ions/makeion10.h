// Making ions, page 12: chlorine receives one extra electron to fill its
// outer shell and becomes the chloride ion Cl-.
#pragma once

#include "tutorials/ions/ion_atom_page.h"

class frmMakeIon10 : public makeions::IonAtomPage {
public:
    frmMakeIon10();
    void ShowStep() override;

    static constexpr int kFullStep = 6, kWantStep = 7, kDoStep = 8, kPassStep = 9, kProtonStep = 10,
                         kElectronStep = 11, kCancelStep = 12;
};
