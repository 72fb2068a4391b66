// Balancing equations tutorial, page 4: the first table of atom counts for
// C + O2 -> CO2, filled in by typed numbers and yes/no answers, ending in
// the word BALANCED.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmBETut4 : public SteppedPage {
public:
    frmBETut4();

    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Shape> Shape2{this, "Shape2"};
    forms::ControlArray<forms::Label> lblC{this, "lblC"};
    forms::ControlArray<forms::Label> lblO{this, "lblO"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Line> Line4{this, "Line4"};
    forms::ControlArray<forms::Line> Line5{this, "Line5"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};

    // The table: headings, row boxes, counts and symbols.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Shape shpRPT1{this, "shpRPT1"};
    forms::Shape shpRPT2{this, "shpRPT2"};
    forms::ControlArray<forms::Label> lblRPTnumber{this, "lblRPTnumber"};
    forms::ControlArray<forms::Label> lblRPTSymbol{this, "lblRPTSymbol"};

    // The question in two lines (0 to 2, 3 and 4), then " The equation is "
    // + "BALANCED" (5, 6).
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};

    static constexpr int kFirstCount = 1;
    static constexpr int kLastCount = 4;
    static constexpr int kCarbonSame = 5;
    static constexpr int kOxygenSame = 6;

    void ShowStep() override;
    void cmdSubmit_Click();
    void CmdAnswer_Click(int index);
    void CmdAnswer_KeyPress(int index, int& keyAscii);

private:
    void askCount(const QString& element, forms::Colour colour, const QString& side);
    void joinQuestion(bool both = true);
    design::Lines question;
};
