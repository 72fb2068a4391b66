// Balancing equations tutorial, page 8: the balanced equation 2Mg + O2 ->
// 2MgO read in words while its atoms and molecules are drawn.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut8 : public SteppedPage {
public:
    frmBETut8();

    forms::Label Label8{this, "Label8"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label6{this, "Label6"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Line> Line4{this, "Line4"};
    forms::ControlArray<forms::Line> Line5{this, "Line5"};
    // Five lines: 0 to 2, 3 to 6, 7 to 9, 10 to 12, 13 to 17.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Shape> shpMgR{this, "shpMgR"};
    forms::ControlArray<forms::Shape> shpOR{this, "shpOR"};
    forms::ControlArray<forms::Shape> shpMgP{this, "shpMgP"};
    forms::ControlArray<forms::Shape> shpOP{this, "shpOP"};

    chemtext::IonPiece ReactantMg, ReactantO, ProductMg, ProductO;

    void ShowStep() override;

protected:
    void beforeFirstStep() override;

private:
    design::Lines lines;
};
