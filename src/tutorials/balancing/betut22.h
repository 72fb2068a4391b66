// Balancing tutorial, page 22: C2H6 + O2 -> CO2 + H2O. Oxygen is left until
// last; the 3.5 O2 it would need is impossible, so every coefficient is
// doubled.
#pragma once

#include "tutorials/balancing/worked_example_page.h"

class frmBETut22 : public WorkedExamplePage {
public:
    frmBETut22();

    static constexpr int kHalfMoleculeStep = 11;
    static constexpr int kImpossibleStep = 12;

    forms::Image imgBalLast{this, "imgBalLast"};
    // The rainbow arrow that blinks over O2 while the half molecule is asked.
    forms::Image ImageArrow{this, "ImageArrow"};
    forms::Timer TimerArrow{this, "TimerArrow"};
    // Places only: the centre of the half-molecule question and the column
    // its answers stand in.
    forms::Shape Shape2{this, "Shape2"};
    forms::Shape Shape3{this, "Shape3"};

    void TimerArrow_Timer() { ImageArrow.setVisible(!ImageArrow.Visible()); }

protected:
    void pageStep() override;
    void rightAnswerGiven() override;

private:
    void stopArrow();
};
