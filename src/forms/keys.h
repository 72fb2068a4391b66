// Key codes as the pages' handlers read them: KeyDown gets a virtual key code
// (letters as capitals, 13 Enter, 8 Backspace, 37-40 arrows, 46 Delete),
// KeyPress a character code, with Ctrl and a letter as a control code
// (Ctrl+V is 22), so a page can refuse a paste.
#pragma once

class QEvent;
class QKeyEvent;

namespace forms {

class Form;

enum KeyCodes {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyEscape = 27,
    vbKeySpace = 32, vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
    vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
};

int keyCodeOf(const QKeyEvent* e);
// 0 when the key types no character.
int keyAsciiOf(const QKeyEvent* e);
// 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateOf(const QKeyEvent* e);

// Tab and Shift+Tab move the focus round the form's tab order, wherever the
// key is pressed. Qt's own handling is kept out, since Qt also moves the
// focus when a focused control is hidden or disabled, which the layer does
// not. True when the event was Tab and is done with.
bool takeTabKey(QEvent* e, Form* form);

} // namespace forms
