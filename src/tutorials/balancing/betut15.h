// Balancing equations tutorial, page 15 (Handy Hint 1): an element with a
// single atom on one side is balanced last; Na + O2 -> Na2O becomes
// 4Na + O2 -> 2Na2O through the table's typed cells.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"
#include "tutorials/balancing/betut_cells.h"

class frmBETut15 : public SteppedPage {
public:
    frmBETut15();

    // The hint: 0 to 3, 4, 5 to 7.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // The equation, with its yellow coefficients before Na2O (7) and Na (8).
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    // The plus sign (0, 1) and the arrow (2 to 4).
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Shape shpRPT1{this, "shpRPT1"};
    forms::Shape shpRPT2{this, "shpRPT2"};
    forms::ControlArray<forms::Label> lblRPTSymbol{this, "lblRPTSymbol"};
    forms::ControlArray<forms::Label> lblRPTnumber{this, "lblRPTnumber"};
    forms::ControlArray<forms::TextBox> txtRPTnumber{this, "txtRPTnumber"};
    forms::Image imgBalLast{this, "imgBalLast"};
    // Three lines (0 to 2, 3 to 5, 6 to 10) and a lowered "2" (11).
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Shape Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};
    forms::ControlArray<forms::Timer> timerFlashNumber{this, "timerFlashNumber"};
    // Blinks the reactant Na.
    forms::Timer tmrNa{this, "tmrNa"};
    // Paints the praise in rainbow colours.
    forms::Timer Timer1{this, "Timer1"};

    int FlashTick = 0;

    static constexpr int kBlinkNa = 2;
    static constexpr int kFirstCell = 4;
    static constexpr int kBeforeNa2O = 9;
    static constexpr int kBeforeNa = 14;
    static constexpr int kWellDone = 16;

    void Form_Load() override;
    void ShowStep() override;
    void cmdSubmit_Click();
    void tmrNa_Timer();
    void Timer1_Timer();

    betut::TypedCells cells;

private:
    void openCell(int index, const char* expected, const QStringList& clue);
    void setLines(const QStringList& captions);
    void centreOnTable();
    void centreInFrame();
    void colourRow(forms::Shape& box, forms::Colour colour);
};
