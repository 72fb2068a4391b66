// The keys of the formula entry box and what each does to the typed formula,
// and how a formula text is laid out with its digits as subscripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace formulas {

enum class FormulaKey {
    Normal,    // a letter or a bracket: printed at the display's own size
    Subscript, // a digit: printed smaller and lower
    Backspace, // takes the last character off; the display is redrawn
    Dropped,   // anything else: never reaches the text
};

inline constexpr int BackspaceKey = 8;

FormulaKey classifyFormulaKey(int keyAscii);

struct FormulaKeyEffect {
    FormulaKey kind = FormulaKey::Dropped;
    int keyAscii = 0;   // the key passed on to the text box; 0 when dropped
    std::string text;   // the typed formula after the key
    bool redraw = false; // clear the display and print `text` afresh
};

// One KeyPress on the formula box holding `text`, the caret at its end.
// Backspace on an empty text changes nothing and redraws nothing.
FormulaKeyEffect applyFormulaKey(const std::string& text, int keyAscii);

// KeyDown: false for the keys that would move the caret away from the end
// (left arrow, up arrow, Home) or delete behind it (Delete). The display only
// ever appends at its print point, so the caret must stay at the end.
bool formulaKeyDownPasses(int keyCode);

// A stretch of a formula text printed at one size and height.
struct FormulaRun {
    std::string text;
    bool subscript = false;
};

// Digits form subscript runs, everything else normal runs: "Al(OH)3" gives
// "Al(OH)" and "3"; "C12" gives "C" and "12".
std::vector<FormulaRun> formulaRuns(std::string_view text);

// A subscript is printed at two thirds of the font size (60 pt gives 40 pt)...
double subscriptFontSize(double fontSize);
// ...and lowered by two thirds of the line height measured at that size. A
// redrawn text rounds the drop to whole twips; a digit as it is typed does not.
double subscriptDrop(double lineHeightAtSubscriptSize);

} // namespace formulas
