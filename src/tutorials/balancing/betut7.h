// Balancing equations tutorial, page 7: Mg + O2 -> MgO, the counts typed
// straight into the table's cells, the row boxes turning green or red, and
// the 2s before MgO and Mg found until 2Mg + O2 -> 2MgO is balanced.
#pragma once

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"
#include "tutorials/balancing/betut_cells.h"

class frmBETut7 : public SteppedPage {
public:
    frmBETut7();

    // Where the pieces are drawn: magnesium atoms, the oxygen molecule and
    // the two magnesium oxides.
    forms::ControlArray<forms::Shape> shpMgR{this, "shpMgR"};
    forms::ControlArray<forms::Shape> shpOR{this, "shpOR"};
    forms::ControlArray<forms::Shape> shpMgP{this, "shpMgP"};
    forms::ControlArray<forms::Shape> shpOP{this, "shpOP"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Line> Line4{this, "Line4"};
    forms::ControlArray<forms::Line> Line5{this, "Line5"};
    // The equation, with its yellow coefficients before MgO (7) and Mg (8).
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    // The table.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Shape shpRPT1{this, "shpRPT1"};
    forms::Shape shpRPT2{this, "shpRPT2"};
    forms::ControlArray<forms::Label> lblRPTSymbol{this, "lblRPTSymbol"};
    forms::ControlArray<forms::Label> lblRPTnumber{this, "lblRPTnumber"};
    forms::ControlArray<forms::TextBox> txtRPTnumber{this, "txtRPTnumber"};
    // Three lines of text: 0 to 2, 3 to 5, 6 and 7.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Shape Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};
    forms::Shape ShapeClueBox3{this, "ShapeClueBox3"};
    forms::ControlArray<forms::Timer> timerFlashNumber{this, "timerFlashNumber"};
    forms::Timer TimerFlashBox{this, "TimerFlashBox"};
    // Paints "Congratulations !!" in rainbow colours.
    forms::Timer Timer1{this, "Timer1"};

    chemtext::IonPiece ReactantMg, ReactantO, ProductMg, ProductO;
    int FlashTick = 0;
    // The row box TimerFlashBox blinks; none until a step names one.
    forms::Shape* FlashShape = nullptr;

    static constexpr int kFirstCell = 3;
    static constexpr int kGreenRow = 8;
    static constexpr int kRedRow = 9;
    static constexpr int kBeforeMgO = 10;
    static constexpr int kBeforeMg = 14;
    static constexpr int kLastCell = 15;
    static constexpr int kCongratulations = 17;

    void ShowStep() override;
    void cmdSubmit_Click();
    void TimerFlashBox_Timer();
    void Timer1_Timer();

    betut::TypedCells cells;

protected:
    void beforeFirstStep() override;

private:
    void openCell(int index, const char* expected, const QStringList& clue);
    void setLines(const QStringList& captions);
    void centreOnTable();
    void centreInFrame();
    void blink(forms::Shape& box);
    void colourRow(forms::Shape& box, forms::Colour colour);
    design::Lines lines;
};
