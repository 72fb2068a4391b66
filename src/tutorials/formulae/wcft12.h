// Writing formulae, page 12: a sodium ion and a hydroxide ion join into
// sodium hydroxide, NaOH.
#pragma once

#include "tutorials/formulae/wcft_ion_pair.h"

class frmWCFT12 : public IonPairPage {
public:
    frmWCFT12();

    void showOwnStep() override;
};
