// The formula entry widget: a small text box that holds the focus and the
// typed formula, and a large picture box that shows the formula as it is
// typed, digits as subscripts, beside a blinking cursor. The routines find
// the widget's controls on the page by name: txtFormulaGuess,
// picFormulaGuess, cmdSubmitFormulaGuess, tmrCursor and cmdContinue.
//
// The display only ever appends at its print point (and is redrawn on
// Backspace), so the text box's caret is kept at the end of the text: keys
// that would move it or delete behind it are dropped, a click puts it back,
// and any selection is collapsed to the end before a key goes in. What the
// student sees is always what is checked.
#pragma once

#include <QString>

#include "forms/form.h"

namespace formulas {

// The cursor's blink phase: one flag for every page with the widget, changed
// only by the cursor timer, so a page opens in the phase the last one left.
extern bool CursorHidden;

// Opens the widget for an answer: the text box shown, enabled, emptied and
// given the focus; the display and Submit shown, Submit the Default button;
// Continue disabled. The display is not cleared.
void PrepareFormulaEntry(forms::Form& page);

// The text box's KeyPress: erases the cursor, then prints a letter or bracket
// at the display's own size, a digit as a subscript, redraws the display
// without its last character on Backspace, and drops every other key
// (keyAscii becomes 0).
void FormulaKeyPress(forms::Form& page, int& keyAscii);

// The cursor line, one line high, at the print point; the print point stays.
void DrawFormulaCursor(forms::PictureBox& box, forms::Colour colour);
void EraseFormulaCursor(forms::PictureBox& box);

// Prints a formula from the print point on one line, digits as subscripts.
void PrintFormulaText(const QString& text, forms::PictureBox& box);

// The widget's handlers, the same on every page that carries it:
// picFormulaGuess_Click: a click on the display lets the student type.
void FormulaDisplayClick(forms::Form& page);
// txtFormulaGuess_Click: a click inside the text box puts the caret back at
// the end.
void FormulaTextClick(forms::Form& page);
// txtFormulaGuess_KeyDown: caret keys and Delete become 0.
void FormulaKeyDown(int& keyCode);
// tmrCursor_Timer: shows or hides the cursor, in turn.
void FormulaCursorTick(forms::Form& page);

} // namespace formulas
