/*
 * Judges what is typed into the one open cell at each change and either ignores it, clears it,
 * accepts it or rejects it. open() sets the index, expected text and clue that Change() then works
 * from, and a rejected entry may be left for FlashTimer() to erase. The tick counter is the page's
 * own, held by reference.
 */
#include "tutorials/balancing/betut_cells.h"

#include "forms/basic.h"

using namespace forms;

namespace betut {

TypedCells::TypedCells(SteppedPage& page, ControlArray<TextBox>& cells, ControlArray<Label>& counts,
                       ControlArray<forms::Timer>* flashTimers, int& flashTick, Style style)
    : page_(page), cells_(cells), counts_(counts), timers_(flashTimers), flashTick_(flashTick), style_(style),
      judge_(style.judging)
{
    cells_.GotFocus = [this](int i) { GotFocus(i); };
    cells_.Change = [this](int i) { Change(i); };
    if (timers_)
        timers_->Tick = [this](int i) { FlashTimer(i); };
}

void TypedCells::open(int index, const QString& expected, std::function<void()> clue)
{
    judge_.open();
    open_ = index;
    expected_ = expected;
    clue_ = std::move(clue);
    TextBox& cell = cells_[index];
    cell.setText(QString());
    cell.setEnabled(true);
    cell.setVisible(true);
    cell.SetFocus();
}

// The Continue button stays off from here until Change() accepts a count and turns it on again.
void TypedCells::GotFocus(int) { page_.cmdContinue.setEnabled(false); }

void TypedCells::Change(int index)
{
    // After a right count open_ is -1, which matches no cell, so a change raised by emptying the
    // cell below is dropped.
    if (index != open_)
        return;
    TextBox& cell = cells_[index];
    const QString text = cell.Text();
    const balancing::CellOutcome outcome = judge_.judge(text.toStdString(), expected_.toStdString());
    switch (outcome) {
    case balancing::CellOutcome::Ignore:
        return;
    case balancing::CellOutcome::Erase:
        cell.setText(QString());
        return;
    case balancing::CellOutcome::Right:
        open_ = -1;
        page_.cmdContinue.setEnabled(true);
        cell.setEnabled(false);
        cell.setVisible(false);
        // Cells that erase at once start empty whenever they open again.
        if (!style_.flashes)
            cell.setText(QString());
        // text was copied before the cell was cleared, so the caption still gets the typed count.
        if (counts_.contains(index)) {
            counts_[index].setCaption(text);
            counts_[index].setVisible(true);
        }
        // Comes last because the next step may call open() and replace open_, expected_ and clue_.
        page_.cmdContinue_Click();
        return;
    case balancing::CellOutcome::Wrong:
    case balancing::CellOutcome::WrongWithClue:
        if (style_.beeps)
            Beep();
        // A flashing style without timers falls through to erasing at once.
        if (style_.flashes && timers_) {
            flashTick_ = 0;
            (*timers_)[index].setEnabled(true);
        } else {
            cell.setText(QString());
        }
        if (outcome == balancing::CellOutcome::WrongWithClue && clue_)
            clue_();
        return;
    }
}

void TypedCells::FlashTimer(int index)
{
    // The test precedes the increment, so the first tick after a wrong entry tests 0.
    if (balancing::FlashErases(flashTick_)) {
        cells_[index].setText(QString());
        (*timers_)[index].setEnabled(false);
    }
    ++flashTick_;
}

} // namespace betut
