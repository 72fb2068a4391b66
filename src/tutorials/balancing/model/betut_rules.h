// The rules behind the balancing tutorial's questions, apart from any page:
// which typed texts read as a number, how a typed table cell judges an entry,
// the answer keys of the yes/no buttons, and the tick plans of the small
// animations (a wrong cell's flash, a row box's blink, the HCl replay).
#pragma once

#include <string>

namespace balancing {

// Digit strings and the usual decimal forms with a sign, a point or an
// exponent ("7", "-2", "+.5", "3.", "1e3"); a lone letter, sign, point or
// blank does not read as a number, nor does an empty text.
bool ReadsAsNumber(const std::string& text);

// What a cell does with its text after a change.
enum class CellOutcome {
    Ignore,       // empty: the page itself emptied the cell
    Erase,        // cleared at once, not counted
    Right,        // the expected count
    Wrong,        // a wrong number: shown briefly, then erased
    WrongWithClue // a wrong number that also opens the step's clue
};

struct CellStyle {
    // Texts that do not read as a number are erased without counting; with
    // this off every wrong entry is simply erased.
    bool judgesNumbers = true;
    // The wrong number from which on the clue opens; 0: never.
    int clueFrom = 4;
};

// One typed cell's judge: counts the wrong numbers since the cell opened.
class CellJudge {
public:
    explicit CellJudge(CellStyle style = {}) : style_(style) {}
    void open() { tries_ = 0; }
    CellOutcome judge(const std::string& text, const std::string& expected);
    int tries() const { return tries_; }

private:
    CellStyle style_;
    int tries_ = 0;
};

// A wrong number stays for two ticks of its cell's timer: the tick counted
// from 0 at the wrong entry erases it when it is past the first.
inline bool FlashErases(int tick) { return tick > 0; }

// The row box blinks twice: by the tick count before the tick.
enum class BlinkStep { Nothing, Hide, Show, ShowAndStop };
BlinkStep RowBoxBlink(int tick);

// The replay of the two HCl molecules, by the tick count before the tick;
// every count from the last on stops the timer.
enum class ReplayStep { Clear, DrawFirst, DrawSecond, Stop };
ReplayStep HClReplay(int tick);

// A key on a focused yes/no button: 0 for "yes" (y, Y), 1 for "no" (n, N),
// -1 for any other key.
int YesNoKeyAnswer(int keyAscii);

} // namespace balancing
