// Naming compounds, page 16: with non-metals, hydrogen's name comes first:
// hydrogen chloride, then hydrogen sulfate.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut16 : public SteppedPage {
public:
    frmNCTut16();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // "is hydrogen." and "For example . . ."
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // "hydrogen and chlorine", later "hydrogen, sulfur and oxygen".
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    // "hydrogen chlor" "ide", later "hydrogen sulf" "ate".
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    // The span the longer example is centred on; never seen.
    forms::Shape Shape1{this, "Shape1"};

    static constexpr int kSecondExampleStep = 4;

    void ShowStep() override;

private:
    design::Lines rule;
    design::Lines isHydrogen;
    design::Lines example;
    design::Lines compoundName;
};
