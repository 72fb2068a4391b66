// The typed cells of a counting table: text boxes over the count labels into
// which the student types each count. A right count hides its cell, shows
// the count and moves the page on; a wrong one is shown briefly and erased,
// or erased at once, as the page's style says; a clue may follow.
#pragma once

#include <QString>
#include <functional>

#include "forms/form.h"
#include "shell/stepped_page.h"
#include "tutorials/balancing/model/betut_rules.h"

namespace betut {

class TypedCells {
public:
    struct Style {
        balancing::CellStyle judging;
        // A wrong number stays for two ticks of its cell's timer.
        bool flashes = true;
        bool beeps = false;
    };
    // flashTimers may be null when wrong entries are erased at once;
    // flashTick is the page's tick counter, which its other blink shares.
    TypedCells(SteppedPage& page, forms::ControlArray<forms::TextBox>& cells,
               forms::ControlArray<forms::Label>& counts, forms::ControlArray<forms::Timer>* flashTimers,
               int& flashTick, Style style);

    // Opens a cell for the step: counting starts afresh, a cell filled before
    // is emptied and enabled again, shown and given the focus. clue runs on
    // each wrong number the style opens the clue for.
    void open(int index, const QString& expected, std::function<void()> clue = {});
    int openCell() const { return open_; }
    int tries() const { return judge_.tries(); }

    // The cells' handlers.
    void GotFocus(int index);
    void Change(int index);
    void FlashTimer(int index);

private:
    SteppedPage& page_;
    forms::ControlArray<forms::TextBox>& cells_;
    forms::ControlArray<forms::Label>& counts_;
    forms::ControlArray<forms::Timer>* timers_;
    int& flashTick_;
    Style style_;
    balancing::CellJudge judge_;
    int open_ = -1;
    QString expected_;
    std::function<void()> clue_;
};

} // namespace betut
