// Writing formulae, page 6: one magnesium ion and two chloride ions make
// magnesium chloride, MgCl2; an arrow picks out the 2.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmWCFT6 : public SteppedPage {
public:
    frmWCFT6();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    // "Mg" and "Cl" side by side, and the "2" lowered after them.
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    // 0 the magnesium piece, 1 and 2 the chloride pieces fitted to it.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    // The arrow at the "2".
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Timer Timer3Arrow{this, "Timer3Arrow"};

    chemtext::IonPiece Ion1;
    chemtext::IonPiece Ion2;
    chemtext::IonPiece Ion3;

    design::Lines first, second, third, formula;

    void ShowStep() override;
    void Timer3Arrow_Timer();

protected:
    void beforeFirstStep() override;
};
