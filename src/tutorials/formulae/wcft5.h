// Writing formulae, page 5: a sodium ion and a chloride ion join into sodium
// chloride, NaCl; two notes say why no charges are written and which symbol
// comes first.
#pragma once

#include "tutorials/formulae/wcft_ion_pair.h"

class frmWCFT5 : public IonPairPage {
public:
    frmWCFT5();

    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};

    void showOwnStep() override;
};
