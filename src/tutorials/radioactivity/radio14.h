// Radioactivity tutorial, page 14: carbon-14 decays by beta decay.
#pragma once

#include "tutorials/radioactivity/radio_common.h"

// The pictures and both nuclide symbols come from the base page. Here are the sentences and two
// clue panels, each a shape and a label sharing an index.
class frmRadio14 : public radio::BetaDecayPage {
public:
    frmRadio14();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};

    void ShowStep() override;

private:
    design::Lines opening;
};
