// The first steps that writing-formulae pages 5 and 12 share: one sodium ion
// and one ion of charge 1- drawn apart, then wiped and drawn joined, and the
// formula written out beneath them.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

struct PairedAnion {
    const char* code;
    const char* word;      // with its trailing blank, for the second line
    const char* lastWord;  // without it, before the full stop
    const char* formula;
    forms::Colour colour;
};

class IonPairPage : public SteppedPage {
public:
    IonPairPage(const char* name, const PairedAnion& anion);

    // "One sodium ion" / "will join with one ... ion," / "to form sodium ... ."
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    // The formula in large type, the two symbols side by side.
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    // 3 and 2: the pieces apart; 0 and 1: joined.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};

    chemtext::IonPiece Ion1;
    chemtext::IonPiece Ion2;

    design::Lines first, second, third, formula;

    // The steps after the shared ones.
    static constexpr int FirstOwnStep = 5;
    void ShowStep() override;
    virtual void showOwnStep() = 0;

protected:
    void beforeFirstStep() override;
};
