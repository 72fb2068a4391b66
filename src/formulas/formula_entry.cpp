/*
 * Keeps a formula shown in a picture box in step with the text a student types. applyFormulaKey
 * classifies a key from the text so far; the key is then printed at the display's print point, or
 * for Backspace the display is cleared and printed afresh. The print point is the state these
 * routines share: after a subscript or a cursor line it has to be back on its line, or the next
 * character lands in the wrong place.
 */
#include "formulas/formula_entry.h"

#include "formulas/model/formula_keys.h"

using namespace forms;

namespace formulas {

// Starting at false, the first tick takes the erasing branch and sets it to true.
bool CursorHidden = false;

namespace {

PictureBox& display(Form& page) { return page.pictureBox(QStringLiteral("picFormulaGuess")); }
TextBox& entry(Form& page) { return page.textBox(QStringLiteral("txtFormulaGuess")); }

void caretToEnd(TextBox& box)
{
    box.setSelStart(int(box.Text().size()));
}

// A digit as it is typed: two thirds of the size, lowered by two thirds of
// the smaller line, and back on the line after it.
void printTypedSubscript(PictureBox& box, const QString& digit)
{
    const double size = double(CInt(box.FontSize()));
    box.setFontSize(subscriptFontSize(box.FontSize()));
    // Both drops are measured while the small font is set, so they are equal and the print point
    // returns to its line. Restoring the size before the second measurement would leave later
    // characters too high.
    box.CurrentY += subscriptDrop(box.TextHeight(QStringLiteral("A")));
    box.Print(digit, false);
    box.CurrentY -= subscriptDrop(box.TextHeight(QStringLiteral("A")));
    box.setFontSize(size);
}

} // namespace

void PrepareFormulaEntry(Form& page)
{
    TextBox& txt = entry(page);
    txt.setVisible(true);
    txt.setEnabled(true);
    txt.setText(QString());
    txt.SetFocus();
    display(page).setVisible(true);
    CommandButton& submit = page.button(QStringLiteral("cmdSubmitFormulaGuess"));
    submit.setVisible(true);
    submit.setDefault(true);
    page.button(QStringLiteral("cmdContinue")).setEnabled(false);
}

void FormulaKeyPress(Form& page, int& keyAscii)
{
    PictureBox& box = display(page);
    TextBox& txt = entry(page);
    // The cursor line has to go while the print point is still beside it; after printing, the
    // erase would aim at a new place.
    EraseFormulaCursor(box);
    // Whatever a click or a drag did to the caret, the key goes in at the end.
    caretToEnd(txt);
    const FormulaKeyEffect effect = applyFormulaKey(txt.Text().toStdString(), keyAscii);
    switch (effect.kind) {
    case FormulaKey::Normal:
        box.Print(QString(QChar(char16_t(keyAscii))), false);
        break;
    case FormulaKey::Subscript:
        printTypedSubscript(box, QString(QChar(char16_t(keyAscii))));
        break;
    case FormulaKey::Backspace:
        if (effect.redraw) {
            box.Cls();
            PrintFormulaText(QString::fromStdString(effect.text), box);
        }
        break;
    case FormulaKey::Dropped:
        break;
    }
    // Written back last because the branches above still print the key as typed.
    keyAscii = effect.keyAscii;
}

void PrintFormulaText(const QString& text, PictureBox& box)
{
    for (const FormulaRun& run : formulaRuns(text.toStdString())) {
        const QString part = QString::fromStdString(run.text);
        if (!run.subscript) {
            box.Print(part, false);
            continue;
        }
        const double size = double(CInt(box.FontSize()));
        box.setFontSize(subscriptFontSize(box.FontSize()));
        const double drop = double(CInt(subscriptDrop(box.TextHeight(text))));
        box.CurrentY += drop;
        box.Print(part, false);
        box.CurrentY -= drop;
        box.setFontSize(size);
    }
}

void DrawFormulaCursor(PictureBox& box, Colour colour)
{
    const double h = double(CInt(box.TextHeight(QStringLiteral("A"))));
    // Line leaves the print point at its lower end, so h is taken off again; otherwise the next
    // character would print one line down.
    box.Line(box.CurrentX, box.CurrentY, box.CurrentX, box.CurrentY + h, colour);
    box.CurrentY -= h;
}

void EraseFormulaCursor(PictureBox& box) { DrawFormulaCursor(box, box.BackColor()); }

void FormulaDisplayClick(Form& page) { entry(page).SetFocus(); }

void FormulaTextClick(Form& page) { caretToEnd(entry(page)); }

void FormulaKeyDown(int& keyCode)
{
    if (!formulaKeyDownPasses(keyCode))
        keyCode = 0;
}

void FormulaCursorTick(Form& page)
{
    PictureBox& box = display(page);
    if (CursorHidden) {
        DrawFormulaCursor(box, box.ForeColor());
        CursorHidden = false;
    } else {
        DrawFormulaCursor(box, box.BackColor());
        CursorHidden = true;
    }
}

} // namespace formulas
