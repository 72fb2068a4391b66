/*
 * Walks through balancing Na + O2 -> Na2O with a table of atom counts that the user fills in.
 * ShowStep opens the cells one at a time and asks for the two coefficients, while cmdSubmit_Click
 * shows a correct coefficient and blanks the counts it has changed, ready for later steps to open
 * them again. The twelve labels of Label2 carry all the text under the table, so a step sets the
 * captions, then places them, then shows them. Row colours follow the counts: grey while open, red
 * when the two sides differ, green when they agree.
 */
#include "tutorials/balancing/betut15.h"
#include "shell/page_design.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/global1.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut15);

namespace {
constexpr Colour kRowGrey = LightGrey;
// Cells here beep at a wrong number and open their clue from the fourth.
constexpr TypedCells::Style kCells{{true, 4}, true, true};
} // namespace

frmBETut15::frmBETut15()
    : SteppedPage(beTutChain(), "frmBETut15"),
      cells(*this, txtRPTnumber, lblRPTnumber, &timerFlashNumber, FlashTick, kCells)
{
    design::Lines hint;
    hint.add(Label3, {1230, {"Handy Hint 1           ", "If there is a ", "single ", "atom"}, {Yellow, Cyan, Yellow, Cyan}});
    // Has to stand between the two hint lines: the first takes entries 0 to 3, this one 4, and the
    // last 5 to 7, as ShowStep joins them.
    design::text(Label3.add(4), {"of an element on one side,", 1950});
    hint.add(Label3, {2670, {"that element can be balanced ", "last", "."}, {Cyan, Yellow, Cyan}});

    formulaLabel(Label4, QStringLiteral("Na"), 4328, 3630, 30);
    formulaLabel(Label5.add(0), QStringLiteral("O"), 6008, 3630, 30);
    formulaLabel(Label5.add(1), QStringLiteral("2"), 0, 3990, 24);
    layFormula({&Label5[0], &Label5[1]}, {Script::Line, Script::Lowered}, 6008);
    Label5[1].setTop(3990);
    formulaLabel(Label6.add(0), QStringLiteral("Na"), 9968, 3630, 30);
    formulaLabel(Label6.add(1), QStringLiteral("2"), 0, 3990, 24);
    formulaLabel(Label6.add(2), QStringLiteral("O"), 0, 3630, 30);
    layFormula(span(Label6, 0, 2), {Script::Line, Script::Lowered, Script::Line}, 9968);
    Label6[1].setTop(3990);
    formulaLabel(Label8, QStringLiteral("4"), 0, 3630, 30, Yellow);
    // The coefficient's right edge touches the formula, so its left follows from its own measured
    // width. Both coefficients stay hidden until their question is answered.
    Label8.setLeft(Label4.Left() - Label8.Width());
    formulaLabel(Label7, QStringLiteral("2"), 0, 3630, 30, Yellow);
    Label7.setLeft(Label6[0].Left() - Label7.Width());
    const double middle = 3630 + Label4.Height() / 2;
    plusSign(Line1.add(0), Line1.add(1), 5468, middle, 210);
    equationArrow(Line1.add(2), Line1.add(3), Line1.add(4), 7268, 8888, middle);

    rowBox(shpRPT1, 3668, 4590, kRowGrey);
    rowBox(shpRPT2, 3668, 5430, kRowGrey);
    // The two arrays run in different orders. Symbols go row by row: sodium left and right, then
    // oxygen left and right. Counts go column by column: 0 is sodium and 1 oxygen on the left, 2
    // is sodium and 3 oxygen on the right. Thus symbol 1 is the right-hand Na, but count 1 is the
    // left-hand O.
    const char* symbols[4] = {"Na", "Na", "O", "O"};
    const char* counts[4] = {"1", "2", "2", "1"};
    for (int i = 0; i < 4; ++i) {
        tableLabel(lblRPTSymbol.add(i), QString::fromLatin1(symbols[i]), i % 2 ? 9548 : 5828, i < 2 ? 4710 : 5550,
                   Black);
        tableLabel(lblRPTnumber.add(i), QString::fromLatin1(counts[i]), i < 2 ? 4628 : 8348, i % 2 ? 5550 : 4710,
                   Black, 735);
        tableCell(txtRPTnumber.add(i), lblRPTnumber[i]);
        // Gets no handler here; cells was handed this timer array in the constructor's initialiser
        // list.
        Timer& t = timerFlashNumber.add(i);
        design::timer(t, 200);
    }
    placeBalanceLast(imgBalLast, 6788, 4470);

    design::Lines lines;
    // Empty captions only reserve the entries, 0 to 2, 3 to 5 and 6 to 10, with their colours; the
    // steps fill in the words.
    lines.add(Label2, {6390, {"", "", ""}, {Cyan, Yellow, Cyan}});
    lines.add(Label2, {7110, {"", "", ""}, {Cyan, Magenta, Cyan}});
    lines.add(Label2, {7830, {"", "", "", "", ""}, {Cyan, Yellow, Cyan, Cyan, Cyan}});
    // The small subscript of Na2O in the first question, 240 below the second line's top at 7110.
    formulaLabel(Label2.add(11), QString(), 0, 7350, 24);
    design::placeholder(Shape1, 1868, 6390, 8055, 735);

    numberQuestion(txtNumberGuess, cmdSubmit, 10148, 6510);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {8468, 7710});
    design::placeholder(ShapeClueBox1, 120, 2400, 4335, 6375);
    design::placeholder(ShapeClueBox2, 10800, 2400, 4335, 6375);

    design::timer(tmrNa, 200, [this] { tmrNa_Timer(); });
    design::timer(Timer1, 100, [this] { Timer1_Timer(); });
}

void frmBETut15::Form_Load()
{
    imgBalLast.setPicture(Global1::get().ImageBalanceLast.picture());
    SteppedPage::Form_Load();
}

// Opens one count cell for typing, with the number it expects and the clue for it. The clue needs
// five strings, as entries 0 to 4 are read. It is copied into the callback, which may run after
// this call has returned, while the place refers to a shape that belongs to the page.
void frmBETut15::openCell(int index, const char* expected, const QStringList& clue)
{
    // Reactant cells have their clue on the right of the page, product cells
    // on the left.
    Shape& place = index < 2 ? ShapeClueBox2 : ShapeClueBox1;
    cells.open(index, QString::fromLatin1(expected), [clue, &place] {
        ShowHelpBoxOver(QString(), clue[0], clue[1], clue[2], clue[3], clue[4], QString(), QString(), place, 26);
    });
}

// Takes up to twelve captions. Where a step passes only eleven or eight, the labels it leaves out
// are already empty, from the constructor or from step 10.
void frmBETut15::setLines(const QStringList& captions) { setCaptions(span(Label2, 0, 11), captions); }

// Centres the three text lines under the table. The subscript, entry 11, is not part of any line
// here, so it has to be empty.
void frmBETut15::centreOnTable()
{
    joinLabelsInShape(*this, shpRPT1, span(Label2, 0, 2), 2);
    joinLabelsInShape(*this, shpRPT1, span(Label2, 3, 5), 2);
    joinLabelsInShape(*this, shpRPT1, span(Label2, 6, 10), 2);
}

// Centres the lines in Shape1, which ends at 1868 + 8055 = 9923 and so leaves room for the number
// box at 10148. The third line uses only entries 6 and 7.
void frmBETut15::centreInFrame()
{
    JoinLabelsInShape3(*this, Shape1, Label2[0], Label2[1], Label2[2], 2);
    JoinLabelsInShape3(*this, Shape1, Label2[3], Label2[4], Label2[5], 2);
    JoinLabelsInShape2(*this, Shape1, Label2[6], Label2[7], 2);
}

// Fill and border change together, or the old colour would stay as an outline.
void frmBETut15::colourRow(Shape& box, Colour colour)
{
    box.setFillColor(colour);
    box.setBorderColor(colour);
}

void frmBETut15::ShowStep()
{
    switch (StepCount) {
    case 0:
        JoinLabels4(*this, Label3[0], Label3[1], Label3[2], Label3[3], 2);
        JoinLabels3(*this, Label3[5], Label3[6], Label3[7], 2);
        showAll(Label3);
        break;
    case 1:
        for (Label* l : {&Label4, &Label5[0], &Label5[1], &Label6[0], &Label6[1], &Label6[2]})
            l->setVisible(true);
        for (forms::Line& l : Line1)
            l.setVisible(true);
        break;
    case kBlinkNa:
        setLines({QStringLiteral("There is a single atom of "), QStringLiteral("sodium"), QString(),
                  QStringLiteral("on the "), QStringLiteral("left "), QStringLiteral("hand side,"),
                  QStringLiteral("so "), QStringLiteral("sodium "), QStringLiteral("can be balanced "),
                  QStringLiteral("last"), QStringLiteral(".")});
        JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
        JoinLabels3(*this, Label2[3], Label2[4], Label2[5], 2);
        JoinLabels5(*this, Label2[6], Label2[7], Label2[8], Label2[9], Label2[10], 2);
        showAll(span(Label2, 0, 10));
        tmrNa.setEnabled(true);
        break;
    case 3:
        // The timer stops first; a last tick may have left Na yellow, so its colour is then put
        // back.
        tmrNa.setEnabled(false);
        Label4.setForeColor(Cyan);
        showAll(span(Label2, 0, 10), false);
        break;
    case kFirstCell:
        shpRPT1.setVisible(true);
        shpRPT2.setVisible(true);
        Label2[0].setCaption(QStringLiteral("Now fill in the numbers in the table . . ."));
        FitLabelInShape(*this, shpRPT1, Label2[0], 2);
        Label2[0].setVisible(true);
        showAll(lblRPTSymbol);
        openCell(0, "1", {"There is", "one", "sodium atom", "on the", "left hand side."});
        imgBalLast.setVisible(true);
        break;
    case 5:
        openCell(1, "2", {"There are", "two", "oxygen atoms", "on the", "left hand side."});
        break;
    case 6:
        openCell(2, "2", {"There are", "two", "sodium atoms", "on the", "right hand side."});
        break;
    case 7:
        // Both sodium counts are in by now, 1 on the left against 2 on the right, so the row turns
        // red. The oxygen row follows in the next step with 2 against 1.
        colourRow(shpRPT1, Red);
        openCell(3, "1", {"There is", "one", "oxygen atom", "on the", "right hand side."});
        break;
    case 8:
        colourRow(shpRPT2, Red);
        Label2[0].setVisible(false);
        break;
    case kBeforeNa2O:
        // The last caption is the subscript in "in front of Na2O to balance the".
        setLines({QStringLiteral("What number do we need to place"), QString(), QString(),
                  QStringLiteral("in front of Na"), QString(), QStringLiteral("O to balance the"),
                  QStringLiteral("oxygen "), QStringLiteral("atoms?"), QString(), QString(), QString(),
                  QStringLiteral("2")});
        Label2[6].setForeColor(Red);
        Label2[7].setForeColor(Cyan);
        JoinLabelsInShape3(*this, Shape1, Label2[0], Label2[1], Label2[2], 2);
        // Entry 11 takes the place of the empty entry 4 in the middle line, which is why
        // centreInFrame cannot be used for this question.
        JoinLabelsInShape3(*this, Shape1, Label2[3], Label2[11], Label2[5], 2);
        JoinLabelsInShape2(*this, Shape1, Label2[6], Label2[7], 2);
        showAll(span(Label2, 0, 11));
        AskNumber(*this);
        break;
    case 10:
        HideNumberAnswer(*this);
        setLines({QStringLiteral("Now fill in the numbers"), QString(), QString(), QStringLiteral("which have changed."),
                  QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()});
        centreOnTable();
        // With 2 in front of Na2O the right side has 2 x 2 = 4 sodiums; the oxygen cell in the
        // next step expects 2 x 1 = 2.
        openCell(2, "4", {"There are now", "four", "sodium atoms", "on the", "right hand side."});
        break;
    case 11:
        colourRow(shpRPT1, Red);
        openCell(3, "2", {"There are now", "two", "oxygen atoms", "on the", "right hand side."});
        break;
    case 12:
        // Oxygen now has 2 on both sides, while sodium has just turned red with 1 against 4.
        colourRow(shpRPT2, Green);
        showAll(span(Label2, 0, 7), false);
        break;
    case 13:
        Label2[0].setCaption(QStringLiteral("Now it is easy to balance the sodiums"));
        FitLabelInShape(*this, shpRPT1, Label2[0], 2);
        Label2[0].setVisible(true);
        break;
    case kBeforeNa:
        setLines({QStringLiteral("What number do we need to place"), QString(), QString(),
                  QStringLiteral("in front of "), QStringLiteral("Na "), QStringLiteral("to balance the"),
                  QStringLiteral("sodium "), QStringLiteral("atoms?")});
        Label2[4].setForeColor(Yellow);
        Label2[6].setForeColor(Yellow);
        centreInFrame();
        showAll(span(Label2, 0, 7));
        AskNumber(*this);
        break;
    case 15:
        HideNumberAnswer(*this);
        setLines({QStringLiteral("Now fill in the number"), QString(), QString(), QStringLiteral("which has changed."),
                  QString(), QString(), QString(), QString()});
        centreOnTable();
        openCell(0, "4", {"There are now", "four", "sodium atoms", "on the", "left hand side."});
        break;
    case kWellDone:
        colourRow(shpRPT1, Green);
        showAll(span(Label2, 0, 7), false);
        setLines({QString(), QString(), QString(), QStringLiteral("The equation is now balanced !!"), QString(),
                  QString(), QStringLiteral("* ! *    Well Done    * ! *"), QString(), QString(), QString(),
                  QString(), QString()});
        Label2[3].setForeColor(Cyan);
        centreOnTable();
        // Leaves out entry 6, the "Well Done" line, which Timer1_Timer passes to
        // PaintRainbowCaption. It has been centred just above, before the timer starts.
        showAll(span(Label2, 1, 5));
        Timer1.setEnabled(true);
        break;
    case 17:
        Timer1.setEnabled(false);
        cmdGoFast_Click();
        break;
    }
}

void frmBETut15::cmdSubmit_Click()
{
    if (StepCount != kBeforeNa2O && StepCount != kBeforeNa)
        return;
    const bool oxygen = StepCount == kBeforeNa2O;
    // O2 brings two oxygens and Na2O holds one, so 2 goes in front of Na2O. That makes four
    // sodiums on the right, so 4 goes in front of Na.
    if (txtNumberGuess.Text() == (oxygen ? QStringLiteral("2") : QStringLiteral("4"))) {
        PraiseNumberAnswer(*this);
        // Only counts that the new coefficient changes are blanked. The 2 before Na2O alters both
        // product counts, entries 2 and 3, so both rows turn grey; the 4 before Na alters only
        // entry 0, in the sodium row.
        if (oxygen) {
            Label7.setVisible(true);
            colourRow(shpRPT1, kRowGrey);
            colourRow(shpRPT2, kRowGrey);
            lblRPTnumber[2].setCaption(QString());
            lblRPTnumber[3].setCaption(QString());
        } else {
            Label8.setVisible(true);
            colourRow(shpRPT1, kRowGrey);
            lblRPTnumber[0].setCaption(QString());
        }
        return;
    }
    AnswerAgain(txtNumberGuess);
    // The clue opens on the side away from the compound in question: on the left for Na2O, on the
    // right for Na, as in openCell.
    if (oxygen)
        ShowHelpBoxOver(QString(), QStringLiteral("There is only one"), QStringLiteral("oxygen on the"),
                        QStringLiteral("right hand side,"), QString(), QStringLiteral("there needs to be"),
                        QStringLiteral("two."), QString(), ShapeClueBox1, 26);
    else
        ShowHelpBoxOver(QString(), QStringLiteral("There are four"), QStringLiteral("sodiums on the"),
                        QStringLiteral("right hand side,"), QString(), QStringLiteral("and only one on"),
                        QStringLiteral("the left hand side."), QString(), ShapeClueBox2, 26);
}

void frmBETut15::tmrNa_Timer() { Label4.setForeColor(Label4.ForeColor() == Yellow ? Cyan : Yellow); }

void frmBETut15::Timer1_Timer() { PaintRainbowCaption(*this, Label2[6]); }
