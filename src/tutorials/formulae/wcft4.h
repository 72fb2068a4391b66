// Writing formulae, page 4: the oxide ion as a jigsaw piece; its symbol,
// its two charges and its two points.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmWCFT4 : public SteppedPage {
public:
    frmWCFT4();

    // "This symbol represents the Oxide ion . . . ."
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Shape Shape1{this, "Shape1"};
    // Lines (0, 1), (2, 3), (4, 5) and (6) beside the piece.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // Lines (1), (2), (3, 4), (5, 6) and (7) beside the piece.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // Two arrows, lines 0 to 2 and 3 to 5, at the two points.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Timer Timer3{this, "Timer3"};

    chemtext::IonPiece Ion1;

    // The lines of labels, as they are lined up.
    design::Lines title;
    design::Lines symbol;
    design::Lines points;

    void ShowStep() override;
    void Timer3_Timer();

protected:
    void beforeFirstStep() override;
};
