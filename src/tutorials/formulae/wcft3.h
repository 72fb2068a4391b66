// Writing formulae, page 3: the sodium ion as a jigsaw piece; its symbol,
// its charge and its notch are pointed out in turn.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmWCFT3 : public SteppedPage {
public:
    frmWCFT3();

    // "This symbol represents the Sodium ion . . . ."
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Shape Shape1{this, "Shape1"};
    // Lines (0, 1), (2, 3), (4, 5) and (6) beside the piece.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // Lines (0, 1), (2), (3, 4), (5, 6) and (7) beside the arrow.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // 0 over the symbol printed in the piece, 1 over its charge.
    forms::ControlArray<forms::Shape> ShapeBlink{this, "ShapeBlink"};
    // The arrow at the notch.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Timer Timer1{this, "Timer1"};
    forms::Timer Timer2{this, "Timer2"};
    forms::Timer Timer3{this, "Timer3"};

    chemtext::IonPiece Ion1;

    // The lines of labels, as they are lined up.
    design::Lines title;
    design::Lines symbol;
    design::Lines notch;

    void ShowStep() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

protected:
    void beforeFirstStep() override;
};
