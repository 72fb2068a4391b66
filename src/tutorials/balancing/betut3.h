// Balancing equations tutorial, page 3: from the atoms to the word and symbol
// equation C + O2 -> CO2, its left-hand side (the reactants) and its
// right-hand side (the products).
#pragma once

#include "shell/stepped_page.h"

class frmBETut3 : public SteppedPage {
public:
    frmBETut3();

    // The backdrops of the two sides, behind everything else.
    forms::Shape Shape3{this, "Shape3"};
    forms::Shape Shape4{this, "Shape4"};
    // The atoms: carbon 0 and 1, oxygen 0 to 3 (3, 1 and 2 make O C O).
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Shape> Shape2{this, "Shape2"};
    forms::ControlArray<forms::Label> lblC{this, "lblC"};
    forms::ControlArray<forms::Label> lblO{this, "lblO"};
    // Plus signs (vertical, horizontal) and arrows (shaft, two head
    // strokes): 0 between the atoms, 1 in the equation.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Line> Line4{this, "Line4"};
    forms::ControlArray<forms::Line> Line5{this, "Line5"};
    // The equation: C, O with its 2, CO with its 2.
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    // The three words under each group of atoms.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label7{this, "Label7"};
    forms::ControlArray<forms::Label> Label8{this, "Label8"};
    forms::Label Label9{this, "Label9"};
    forms::ControlArray<forms::Label> Label10{this, "Label10"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};
    forms::Shape ShapeClueBox3{this, "ShapeClueBox3"};

    void ShowStep() override;

private:
    void showAtom(forms::Shape& square, forms::Label& letter);
};
