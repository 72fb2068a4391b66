// Balancing equations tutorial, page 5: hydrogen and chlorine molecules, drawn
// as jigsaw pieces, join into two molecules of hydrogen chloride.
#pragma once

#include <array>

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut5 : public SteppedPage {
public:
    frmBETut5();

    // "When " + "hydrogen " + "combines with " + "chlorine", then
    // "hydrogen " + "chloride " + "is formed.".
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // Where the pieces are drawn: the two molecules, then the two products.
    forms::ControlArray<forms::Shape> shpH1{this, "shpH1"};
    forms::ControlArray<forms::Shape> shpCl1{this, "shpCl1"};
    forms::ControlArray<forms::Shape> shpH2{this, "shpH2"};
    forms::ControlArray<forms::Shape> shpCl2{this, "shpCl2"};

    std::array<chemtext::IonPiece, 2> ReactantH, ReactantCl, ProductH, ProductCl;

    void ShowStep() override;

protected:
    void beforeFirstStep() override;

private:
    design::Lines lines;
};
