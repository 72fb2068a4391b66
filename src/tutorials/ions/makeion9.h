// Making ions, page 10: sodium gives its lone outer electron away and
// becomes the sodium ion Na+.
#pragma once

#include "tutorials/ions/ion_atom_page.h"

class frmMakeIon9 : public makeions::IonAtomPage {
public:
    frmMakeIon9();
    void ShowStep() override;
    // Y and N on either button answer the yes/no question.
    void CmdAnswer_KeyPress(int index, int& key);

    static constexpr int kProtonStep = 10, kElectronStep = 11, kCancelStep = 12;
};
