// Atoms tutorial, page 14: the periodic table, its atomic numbers and then
// its symbols appearing one by one, and the names under the mouse.
#pragma once

#include "shell/stepped_page.h"

class frmAtoms14 : public SteppedPage {
public:
    frmAtoms14();

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> LabelPTBox{this, "LabelPTBox"};
    forms::ControlArray<forms::Label> LabelSymbol{this, "LabelSymbol"};
    forms::ControlArray<forms::Label> LabelPTGroupNumber{this, "LabelPTGroupNumber"};
    // Three yellow clue boxes in the table's empty middle, shown one at a time.
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    forms::Timer TimerAppearNumbers{this, "TimerAppearNumbers"};
    forms::Timer TimerAppearSymbols{this, "TimerAppearSymbols"};

    // The atomic number whose box number, and whose symbol, the next tick of
    // each sweep colours.
    int NumberIndex = 1;
    int SymbolIndex = 1;

    static constexpr int kNumbersStep = 2;
    static constexpr int kSymbolsStep = 4;

    void ShowStep() override;
    void TimerAppearNumbers_Timer();
    void TimerAppearSymbols_Timer();

private:
    void showClue(int index, bool visible);
};
