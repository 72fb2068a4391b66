// Balancing equations tutorial, page 6: H2 + Cl2 -> HCl counted in a table,
// found unbalanced, the reaction replayed with jigsaw pieces, and the 2 put
// in front of HCl.
#pragma once

#include <array>

#include "chemtext/model/ions.h"
#include "shell/stepped_page.h"

class frmBETut6 : public SteppedPage {
public:
    frmBETut6();

    forms::Label Label1{this, "Label1"};
    // The equation: H 2, Cl 2, HCl with its coefficient "2" (Label6(1)).
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Line> Line2{this, "Line2"};
    forms::ControlArray<forms::Line> Line3{this, "Line3"};
    forms::ControlArray<forms::Line> Line4{this, "Line4"};
    forms::ControlArray<forms::Line> Line5{this, "Line5"};
    // The word equation.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // The table.
    forms::ControlArray<forms::Label> lblRPHeading{this, "lblRPHeading"};
    forms::ControlArray<forms::Label> lblRPTSymbol{this, "lblRPTSymbol"};
    forms::ControlArray<forms::Label> lblRPTnumber{this, "lblRPTnumber"};
    forms::Shape shpRPT1{this, "shpRPT1"};
    // The text: two lines (0 to 2, 3 and 4), later four lines laid into the
    // frames (0 to 2, 3, 4 to 6, 7).
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Shape Shape1{this, "Shape1"};
    forms::Shape Shape2{this, "Shape2"};
    forms::ControlArray<forms::Shape> shpH1{this, "shpH1"};
    forms::ControlArray<forms::Shape> shpCl1{this, "shpCl1"};
    forms::ControlArray<forms::Shape> shpH2{this, "shpH2"};
    forms::ControlArray<forms::Shape> shpCl2{this, "shpCl2"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};
    // Blinks the "2" before HCl.
    forms::Timer Timer1{this, "Timer1"};
    // Replays the products after a wrong count of molecules.
    forms::Timer TimerHClAppear{this, "TimerHClAppear"};

    std::array<chemtext::IonPiece, 2> ReactantH, ReactantCl, ProductH, ProductCl;
    int HClAppearTick = 0;

    static constexpr int kFirstCount = 5;
    static constexpr int kLastCount = 8;
    static constexpr int kBalanced = 9;
    static constexpr int kMolecules = 14;
    static constexpr int kBlink = 15;
    static constexpr int kHydrogenNow = 17;
    static constexpr int kChlorineNow = 18;
    static constexpr int kBalancedNow = 19;

    void ShowStep() override;
    void cmdSubmit_Click();
    void CmdAnswer_Click(int index);
    void CmdAnswer_KeyPress(int index, int& keyAscii);
    void Timer1_Timer();
    void TimerHClAppear_Timer();

protected:
    void beforeFirstStep() override;

private:
    std::vector<forms::Label*> line(int first, int last);
    void askCount(const QString& element, forms::Colour colour, const QString& side);
    void drawProduct(int i);
    void layLines(forms::Shape& frame, int mode);
};
