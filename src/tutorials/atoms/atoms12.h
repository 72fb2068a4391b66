// Atoms tutorial, page 12: the number of protons decides which element an
// atom is, from hydrogen's one to uranium's ninety-two.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms12 : public SteppedPage {
public:
    frmAtoms12();

    // "Remember, an" "element" "is a substance" / "which is made up of only"
    // "one" / "type of" "atom" ".": eight words on three lines.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "The number of" "protons" "determines" / "the identity of the atom."
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    // Element name, "atoms have ", number, "protons.": one joined line.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // 0 to 7 in a row of eight; 8 to 91 in four rows of 21 across the page,
    // two above and two below the line of Label4.
    forms::ControlArray<forms::Image> imgProton{this, "imgProton"};

    void ShowStep() override;

private:
    void example(const char* name, const char* number, const char* protons, forms::Colour colour, int firstProton,
                 int lastProton);
    design::Lines remember;
    design::Lines identity;
    design::Lines example_;
};
