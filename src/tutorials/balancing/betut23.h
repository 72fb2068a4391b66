// Balancing tutorial, page 23: Na + H2O -> NaOH + H2. Half a hydrogen
// molecule would balance it, which is not allowed, so every coefficient is
// doubled.
#pragma once

#include "tutorials/balancing/worked_example_page.h"

class frmBETut23 : public WorkedExamplePage {
public:
    frmBETut23();

    static constexpr int kHalfBlinkStep = 4;
    static constexpr int kHalfStandsStep = 5;
    static constexpr int kLastHalvedEntryStep = 10; // the 0.5 goes at the entry after it
    static constexpr int kFinaleStep = 13;

    // Blinks the yellow 0.5 before H2.
    forms::Timer Timer6{this, "Timer6"};

    void Timer6_Timer() { Label2[1].setVisible(!Label2[1].Visible()); }
    // "y" answers yes and "n" answers no.
    void CmdAnswer_KeyPress(int index, int& keyAscii);

protected:
    void pageStep() override;
    void rightDigitTyped(const betut::Entry& entry) override;

private:
    // While 0.5 stands before H2 the hydrogen row counts it as half a
    // molecule: the page writes that total and its light over the recount.
    void showHalvedHydrogenRow();
};
