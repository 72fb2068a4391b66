// Making ions, page 8: the periodic table's 18 groups, swept through one
// at a time, and the noble gases of group 18.
#pragma once

#include "tutorials/ions/ion_table_page.h"

class frmMakeIon7a : public makeions::IonTablePage {
public:
    frmMakeIon7a();

    forms::Timer TimerShowGroups{this, "TimerShowGroups"};
    // The group the next tick lights.
    int GroupShown = 0;

    void ShowStep() override;
    void TimerShowGroups_Timer();

    static constexpr int kSweepStep = 3;
};
