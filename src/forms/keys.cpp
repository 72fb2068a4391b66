/*
 * Translates Qt key events into the numbers the pages' handlers read, and turns Tab into a focus
 * move on a form. The three translating functions only read the event and keep no state.
 * takeTabKey is the one that acts, so a caller has to stop handling the event once it returns
 * true.
 */
#include "forms/keys.h"

#include <QKeyEvent>

#include "forms/form.h"

namespace forms {

int keyCodeOf(const QKeyEvent* e)
{
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    // The keypad has codes of its own: 5 in the top row gives 53, 5 on the keypad 101.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Period: return 190;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Plus: return 187;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    return k & 0xFF;
}

int keyAsciiOf(const QKeyEvent* e)
{
    const int k = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Worked out from the key, not the text, and ahead of the Ctrl and Alt test below, which would
    // turn it into 0. Ctrl+C gives 1 + 2 = 3.
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z)
        return 1 + (k - Qt::Key_A);
    if (k == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier))
        return 22; // Shift+Insert pastes, as Ctrl+V does
    if (k == Qt::Key_Backspace)
        return vbKeyBack;
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return vbKeyReturn;
    if (k == Qt::Key_Escape)
        return vbKeyEscape;
    if (ctrl || (e->modifiers() & Qt::AltModifier))
        return 0;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    const char16_t c = t.at(0).unicode();
    if (c < 32 && c != 8 && c != 13 && c != 27)
        return 0;
    return c == 127 ? 0 : int(c);
}

int shiftStateOf(const QKeyEvent* e)
{
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

bool takeTabKey(QEvent* e, Form* form)
{
    if (e->type() != QEvent::KeyPress || !form)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Shift+Tab can arrive as Backtab or as Tab with Shift held; both go backwards.
    const bool back = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
    if (!back && k->key() != Qt::Key_Tab)
        return false;
    // Tab counts as used whatever moveFocus returns, so it does not go on to Qt's own focus
    // handling.
    form->moveFocus(!back);
    return true;
}

} // namespace forms
