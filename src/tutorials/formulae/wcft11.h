// Writing formulae, page 11: ions made of more than one atom, hydroxide,
// ammonium and sulfate, each drawn as its piece in turn.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmWCFT11 : public SteppedPage {
public:
    frmWCFT11();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    // Four lines: (0, 1), (2, 3, 4), (5, 6) and (7, 8, 9).
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Shape Shape1{this, "Shape1"};

    chemtext::IonPiece Ion1;
    chemtext::IonPiece Ion2;
    chemtext::IonPiece Ion3;

    design::Lines about;

    void ShowStep() override;

protected:
    void beforeFirstStep() override;

private:
    // New captions and colours for some of the labels, by index.
    struct Word {
        int index;
        const char* caption;
        forms::Colour colour;
    };
    void showIon(std::initializer_list<Word> words, chemtext::IonPiece& ion);
};
