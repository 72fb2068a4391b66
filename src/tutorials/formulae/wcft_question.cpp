/*
 * Gives question pages their shared steps: drawing ions on hidden squares, asking for a number,
 * judging it and opening a clue, and on formula pages taking a typed formula. A wrong number leads
 * from numberIsRight to showClue, which picks the kind of help box. For a formula, the constructor
 * wires the controls' events to thin handlers that pass them to the formulas functions, and Submit
 * adds the expected answer kept in question_.
 */
#include "tutorials/formulae/wcft_question.h"

#include "chemtext/draw_ions.h"
#include "chemtext/lineup.h"
#include "formulas/formula_entry.h"
#include "formulas/tutorial_formula_check.h"
#include "shell/answer_boxes.h"
#include "shell/model/answer_logic.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/formulae/wcft_chain.h"

using namespace forms;
using namespace palette;

namespace {

constexpr double kSquare = 1500;

// A clue may have fewer than eight lines; the missing ones become empty strings instead of an
// index past the end of the list.
QString lineOf(const QStringList& lines, int i) { return i < lines.size() ? lines[i] : QString(); }

} // namespace

WcftQuestionPage::WcftQuestionPage(const char* name, std::initializer_list<IonCode> ions)
    : SteppedPage(wcftChain(), name)
{
    // At most five ions may be passed, since each takes the next of these five records; with two,
    // Ion3 to Ion5 are left as they were built.
    chemtext::IonPiece* records[5] = {&Ion1, &Ion2, &Ion3, &Ion4, &Ion5};
    int k = 0;
    for (const IonCode& ion : ions) {
        records[k]->Code = ion.code;
        records[k]->Connector = ion.connector;
        ++k;
    }
}

// The pieces must outlast a help box or another window passing over them.
void WcftQuestionPage::beforeFirstStep() { setAutoRedraw(true); }

void WcftQuestionPage::drawIon(chemtext::IonPiece& ion, const Shape& at) { chemtext::DrawIon(*this, ion, at); }

void WcftQuestionPage::drawIons(std::initializer_list<Placed> pieces, bool wipeFirst)
{
    // Earlier pieces stay in the kept drawing, so without the wipe new ones are added beside or
    // over them.
    if (wipeFirst)
        Cls();
    for (const Placed& p : pieces)
        drawIon(p.ion, p.at);
}

void WcftQuestionPage::squares(ControlArray<Shape>& array, std::initializer_list<std::pair<double, double>> places)
{
    int i = 0;
    for (const auto& [left, top] : places)
        design::placeholder(array.add(i++), left, top, kSquare, kSquare);
}

void WcftQuestionPage::showTitleHalf(const design::LabelRow& row, bool firstHalf)
{
    // All six labels are lined up here even though only 0 to 2 are shown, so the second call,
    // which shows 3 to 5, finds them in place. The first half must therefore be shown first.
    if (firstHalf)
        joinLabels(*this, row, 2);
    for (std::size_t i = firstHalf ? 0 : 3; i < (firstHalf ? 3u : row.size()); ++i)
        row[i]->setVisible(true);
}

void WcftQuestionPage::askHowMany(const design::Lines& question, const design::Lines& questionEnd)
{
    question.joinAndShow(*this);
    questionEnd.joinAndShow(*this);
    AskNumber(*this);
}

void WcftQuestionPage::putAwayHowMany(const design::Lines& question, const design::Lines& questionEnd)
{
    questionEnd.setVisible(false);
    question.setVisible(false);
    HideNumberAnswer(*this);
}

void WcftQuestionPage::numberQuestion(TextBox& box, CommandButton& submit, double left, double top,
                                      double submitLeft, double submitTop)
{
    design::numberBox(box, {left, top, 2175, 1635, 60});
    design::submitButton(submit, {submitLeft, submitTop, 1575, 1095});
}

bool WcftQuestionPage::numberIsRight(int expected, const NumberClue& clue)
{
    // The box is looked up by name, so a page that calls this must carry a text box called
    // txtNumberGuess.
    TextBox& box = textBox(QStringLiteral("txtNumberGuess"));
    if (shell::numberAnswerIsRight(box.Text().toStdString(), expected))
        return true;
    // The focus goes back first: a help box opened before it would lose
    // its activation at once and close.
    AnswerAgain(box);
    showClue(clue);
    return false;
}

void WcftQuestionPage::showClue(const NumberClue& clue)
{
    const QStringList& l = clue.lines;
    // The font size counts only when the clue is laid over a shape; lines after the eighth are not
    // passed on.
    if (clue.over)
        ShowHelpBoxOver(lineOf(l, 0), lineOf(l, 1), lineOf(l, 2), lineOf(l, 3), lineOf(l, 4), lineOf(l, 5),
                        lineOf(l, 6), lineOf(l, 7), *clue.over, clue.fontSize);
    else
        ShowHelpBox(lineOf(l, 0), lineOf(l, 1), lineOf(l, 2), lineOf(l, 3), lineOf(l, 4), lineOf(l, 5), lineOf(l, 6),
                    lineOf(l, 7));
}

// question_ copies the pointers and not the text behind them, so the strings must live as long as
// the page.
WcftFormulaPage::WcftFormulaPage(const char* name, std::initializer_list<IonCode> ions,
                                 const FormulaQuestion& question, const FormulaEntryPlace& place)
    : WcftQuestionPage(name, ions), question_(question)
{
    picFormulaGuess.Move(place.displayLeft, place.displayTop, place.displayWidth, 1815);
    picFormulaGuess.setBackColor(PaleMagenta);
    picFormulaGuess.setDrawFont(times(60));
    picFormulaGuess.setTabStop(false);
    picFormulaGuess.setVisible(false);

    txtFormulaGuess.Move(place.textLeft, place.textTop, 1215, 315);
    // The box only takes the keys; what the student sees is the display in
    // front of it.
    txtFormulaGuess.ZOrder(1);
    txtFormulaGuess.setFont(times(8.25));
    txtFormulaGuess.setBackColor(LightOrange);
    txtFormulaGuess.setVisible(false);

    design::button(cmdSubmitFormulaGuess,
                   {"Submit Formula", place.submitLeft, place.submitTop, 1815, 1095, LightMagenta, 14.25});

    // The cursor blinks from the start, into the hidden display until the
    // formula is asked.
    tmrCursor.setInterval(300);
    tmrCursor.setEnabled(true);

    cmdSubmitFormulaGuess.Click = [this] { cmdSubmitFormulaGuess_Click(); };
    picFormulaGuess.Click = [this] { picFormulaGuess_Click(); };
    txtFormulaGuess.Click = [this] { txtFormulaGuess_Click(); };
    // The key code travels by reference through both handlers, so a change made by the formula
    // code gets back to whatever raised the event.
    txtFormulaGuess.KeyDown = [this](int& k, int shift) { txtFormulaGuess_KeyDown(k, shift); };
    txtFormulaGuess.KeyPress = [this](int& k) { txtFormulaGuess_KeyPress(k); };
    tmrCursor.Tick = [this] { tmrCursor_Timer(); };
}

void WcftFormulaPage::cmdSubmitFormulaGuess_Click()
{
    formulas::checkTutorialFormula(*this, QString::fromUtf8(question_.expected), QString::fromUtf8(question_.cation),
                                   QString::fromUtf8(question_.anion), question_.formulaType);
}

void WcftFormulaPage::picFormulaGuess_Click() { formulas::FormulaDisplayClick(*this); }
void WcftFormulaPage::txtFormulaGuess_Click() { formulas::FormulaTextClick(*this); }
void WcftFormulaPage::txtFormulaGuess_KeyDown(int& keyCode, int) { formulas::FormulaKeyDown(keyCode); }
void WcftFormulaPage::txtFormulaGuess_KeyPress(int& keyAscii) { formulas::FormulaKeyPress(*this, keyAscii); }
void WcftFormulaPage::tmrCursor_Timer() { formulas::FormulaCursorTick(*this); }
