// Writing formulae, page 10: aluminium oxide built piece by piece, an
// aluminium or an oxide ion added at each click until the charges cancel,
// then its formula.
#pragma once

#include "shell/page_design.h"
#include "tutorials/formulae/wcft_question.h"

class frmWCFT10 : public WcftFormulaPage {
public:
    frmWCFT10();

    // "To make aluminium oxide we need to"
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label3{this, "Label3"};
    // 0 "add another aluminium ion", 1 "add another oxide ion".
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::ControlArray<forms::Shape> OShape{this, "OShape"};
    forms::ControlArray<forms::Shape> alShape{this, "alShape"};
    // Where the clues for a kind of piece that is full stand.
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};

    design::Lines title;

    // Pieces drawn so far, and how many of each make the compound.
    int AlCount = 1;
    int OxideCount = 1;
    static constexpr int FullAl = 2;
    static constexpr int FullOxide = 3;

    void ShowStep() override;
    void CmdAnswer_Click(int index);
};
