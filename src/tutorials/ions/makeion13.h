// Making ions, page 18: aluminium gives its three outer electrons away and
// becomes the aluminium ion Al3+.
#pragma once

#include "tutorials/ions/ion_atom_page.h"

class frmMakeIon13 : public makeions::IonAtomPage {
public:
    frmMakeIon13();
    void ShowStep() override;

    static constexpr int kDoStep = 2, kProtonStep = 3, kElectronStep = 4, kCancelStep = 5;
};
