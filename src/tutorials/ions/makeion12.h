// Making ions, page 16: oxygen receives two extra electrons and becomes
// the oxide ion O2-.
#pragma once

#include "tutorials/ions/ion_atom_page.h"

class frmMakeIon12 : public makeions::IonAtomPage {
public:
    frmMakeIon12();
    void ShowStep() override;

    static constexpr int kDoStep = 2, kProtonStep = 3, kElectronStep = 4, kCancelStep = 5;
};
