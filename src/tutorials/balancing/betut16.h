// Balancing equations tutorial, page 16: H2S + SO2 -> H2O + S balanced into
// 2H2S + SO2 -> 2H2O + 3S, choosing which element to balance first and
// next, the single atoms of sulfur last, the last number typed straight into
// the equation.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"
#include "tutorials/balancing/betut_cells.h"

class frmBETut16 : public SteppedPage {
public:
    frmBETut16();

    // The equation: H 2 S, SO 2, H 2 O, S, and the coefficients before
    // H2S (8), H2O (7) and S (9).
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    forms::Label Label9{this, "Label9"};
    // Plus signs (0, 1 and 5, 6) and the arrow (2 to 4).
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    // Rows: hydrogen, sulfur, oxygen.
    forms::Shape shpRPT1{this, "shpRPT1"};
    forms::Shape shpRPT2{this, "shpRPT2"};
    forms::Shape shpRPT3{this, "shpRPT3"};
    forms::ControlArray<forms::Label> lblRPTSymbol{this, "lblRPTSymbol"};
    forms::ControlArray<forms::Label> lblRPTnumber{this, "lblRPTnumber"};
    // Cells 0 to 5 over the counts, cell 6 before S in the equation.
    forms::ControlArray<forms::TextBox> txtRPTnumber{this, "txtRPTnumber"};
    forms::Image imgBalLast{this, "imgBalLast"};
    // Three lines: 0 to 2, 3 to 5, 6 to 8.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    // Blinks the product S.
    forms::Timer tmrS{this, "tmrS"};
    // Paints the praise in rainbow colours.
    forms::Timer Timer1{this, "Timer1"};

    static constexpr int kSingleAtom = 1;
    static constexpr int kBlinkS = 2;
    static constexpr int kFirstCell = 4;
    static constexpr int kBalanceFirst = 11;
    static constexpr int kBeforeH2O = 12;
    static constexpr int kBalanceNext = 16;
    static constexpr int kBeforeH2S = 17;
    static constexpr int kBeforeS = 22;
    static constexpr int kWellDone = 23;

    void Form_Load() override;
    void ShowStep() override;
    void cmdSubmit_Click();
    void CmdAnswer_Click(int index);
    void tmrS_Timer();
    void Timer1_Timer();

    betut::TypedCells cells;

private:
    void openCell(int index, const char* expected);
    void setLines(const QStringList& captions);
    void centreOnTable();
    void colourRow(forms::Shape& box, forms::Colour colour);
    void askNumberFor(const QString& formula, const QString& element, forms::Colour colour);
    int FlashTick = 0;
};
