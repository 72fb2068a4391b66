// Making ions, page 14: calcium gives its two outer electrons away and
// becomes the calcium ion Ca2+.
#pragma once

#include "tutorials/ions/ion_atom_page.h"

class frmMakeIon11 : public makeions::IonAtomPage {
public:
    frmMakeIon11();
    void ShowStep() override;

    static constexpr int kDoStep = 6, kProtonStep = 7, kElectronStep = 8, kCancelStep = 9;
};
