/*
 * Teaches the balancing of one equation as a script of numbered steps. The constructor lays out
 * the controls once, and ShowStep then changes only what a step needs, so each step relies on what
 * earlier ones left on the page. Counts are asked through openCell, which passes the expected
 * number and a clue to the TypedCells member. The two coefficient questions go through
 * cmdSubmit_Click, which draws the added pieces and empties the counts that following steps ask
 * for again. Text reuses the same eight labels, so captions are set before they are centred.
 */
#include "tutorials/balancing/betut7.h"
#include "shell/page_design.h"

#include "chemtext/draw_ions.h"
#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut7);

namespace {
// The table's grey: rows still to be counted.
constexpr Colour kRowGrey = LightGrey;
} // namespace

// The cells get a reference to FlashTick, the same counter that blink resets and
// TimerFlashBox_Timer advances. The empty style keeps the defaults: a wrong number flashes and
// nothing beeps.
frmBETut7::frmBETut7()
    : SteppedPage(beTutChain(), "frmBETut7"),
      cells(*this, txtRPTnumber, lblRPTnumber, &timerFlashNumber, FlashTick, {})
{
    showBeforeFirstStep = true;
    // What is drawn stays until the page clears it, through any repaint.
    setAutoRedraw(true);

    // Index 1 of the magnesium reactant lies to the left of index 0 (2048 against 3128), where the
    // second atom is drawn once Mg has its 2. Partners in a molecule sit 960 apart but are 975
    // wide, so they overlap by 15 and read as joined, as with 5528 and 6488.
    for (int i = 0; i < 2; ++i) {
        design::placeholder(shpMgR.add(i), i ? 2048 : 3128, 1410, 975, 975);
        design::placeholder(shpOR.add(i), i ? 6488 : 5528, 1410, 975, 975);
        design::placeholder(shpMgP.add(i), i ? 11288 : 9128, 1410, 975, 975);
        design::placeholder(shpOP.add(i), i ? 12248 : 10088, 1410, 975, 975);
    }
    plusSign(Line1.add(0), Line2.add(0), 4688, 1890);
    equationArrow(Line3.add(0), Line4.add(0), Line5.add(0), 8048, 8888, 1890);
    plusSign(Line1.add(1), Line2.add(1), 4688, 3090);
    equationArrow(Line3.add(1), Line4.add(1), Line5.add(1), 8048, 8888, 3210);

    formulaLabel(Label4, QStringLiteral("Mg"), 3008, 2610, 30);
    formulaLabel(Label5.add(0), QStringLiteral("O"), 6008, 2610, 30);
    formulaLabel(Label5.add(1), QStringLiteral("2"), 6008, 2970, 24);
    layFormula({&Label5[0], &Label5[1]}, {Script::Line, Script::Lowered}, 6008);
    // Set after layFormula so that the subscript ends at this height whatever the layout chose.
    Label5[1].setTop(2970);
    formulaLabel(Label6, QStringLiteral("MgO"), 10568, 2610, 30);
    formulaLabel(Label8, QStringLiteral("2"), 0, 2610, 30, Yellow);
    // The width is known only once the caption and font are set, so the label is created at 0 and
    // then moved until its right edge meets the formula. With a width of 400 it would land at 3008
    // - 400 = 2608.
    Label8.setLeft(Label4.Left() - Label8.Width());
    formulaLabel(Label7, QStringLiteral("2"), 0, 2610, 30, Yellow);
    Label7.setLeft(Label6.Left() - Label7.Width());

    tableLabel(Label1.add(0), QStringLiteral("REACTANTS"), 3835, 3690, Cyan, 3600, 735);
    tableLabel(Label1.add(1), QStringLiteral("PRODUCTS"), 7555, 3690, Cyan, 3600, 735);
    rowBox(shpRPT1, 3728, 4410, kRowGrey);
    rowBox(shpRPT2, 3728, 5250, kRowGrey);
    const char* symbols[4] = {"Mg", "Mg", "O", "O"};
    const char* counts[4] = {"1", "2", "1", "1"};
    // The two arrays run in different orders. Symbols go row by row: 0 and 1 are the Mg row, 2 and
    // 3 the O row. Counts go column by column: 0 is Mg and 1 is O among the reactants, 2 is Mg and
    // 3 is O among the products. The index given to openCell follows the second order.
    for (int i = 0; i < 4; ++i) {
        tableLabel(lblRPTSymbol.add(i), QString::fromLatin1(symbols[i]), i % 2 ? 9608 : 5888, i < 2 ? 4530 : 5370,
                   Black);
        tableLabel(lblRPTnumber.add(i), QString::fromLatin1(counts[i]), i < 2 ? 4688 : 8408, i % 2 ? 5370 : 4530,
                   Black, 735);
        tableCell(txtRPTnumber.add(i), lblRPTnumber[i]);
        Timer& t = timerFlashNumber.add(i);
        design::timer(t, 200);
    }

    // These captions are the text of step kGreenRow, apart from the star, which that step blanks.
    // The colours stay with the labels when setLines changes the words, so a step that needs
    // another colour sets it itself.
    lines.add(Label2, {6210, {"The ", "green ", "box shows that the"}, {Cyan, Green, Cyan}});
    lines.add(Label2, {6930, {"*", "magnesium ", "atoms are balanced."}, {Cyan, Magenta, Cyan}});
    lines.add(Label2, {7650, {"oxygen ", "atoms?"}, {Red, Cyan}});
    design::placeholder(Shape1, 1928, 6210, 8055, 735);

    numberQuestion(txtNumberGuess, cmdSubmit, 10208, 6450);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {8528, 7650});
    // Each clue box leaves the cells it helps with uncovered. The left one ends at 1320 + 5655 =
    // 6975, before the product counts at 8408; the right one starts at 7800, after the reactant
    // counts, which end at 4688 + 735 = 5423.
    design::placeholder(ShapeClueBox2, 7800, 2760, 5655, 5535);
    design::placeholder(ShapeClueBox3, 1320, 2760, 5655, 5535);

    design::timer(TimerFlashBox, 300, [this] { TimerFlashBox_Timer(); });
    design::timer(Timer1, 100, [this] { Timer1_Timer(); });
}

// Each of the four pieces is later drawn at two placeholders, so they must be filled before
// ShowStep reaches step 0.
void frmBETut7::beforeFirstStep()
{
    ReactantMg = piece("Mg", 0);
    ReactantO = piece("O", 0);
    ProductMg = piece("Mg", 1);
    ProductO = piece("O", 2);
}

void frmBETut7::openCell(int index, const char* expected, const QStringList& clue)
{
    // Reactant cells have their clue on the right, product cells on the left.
    Shape& place = index == 0 || index == 1 ? ShapeClueBox2 : ShapeClueBox3;
    // The clue runs later, on a wrong number, so the list is copied into the lambda. The box can
    // be held by reference because it is a member of the page. The list must have at least five
    // entries, as 0 to 4 are read without a check.
    cells.open(index, QString::fromLatin1(expected), [clue, &place] {
        ShowHelpBoxOver(QString(), clue[0], clue[1], clue[2], clue[3], clue[4], QString(), QString(), place, 30);
    });
}

// Takes one caption for each of the labels 0 to 7, in order; an empty string blanks a label
// without hiding it.
void frmBETut7::setLines(const QStringList& captions) { setCaptions(span(Label2, 0, 7), captions); }

// Call this after the captions change, since the position of joined labels depends on their
// widths.
void frmBETut7::centreOnTable()
{
    JoinLabelsInShape3(*this, shpRPT1, Label2[0], Label2[1], Label2[2], 2);
    JoinLabelsInShape3(*this, shpRPT1, Label2[3], Label2[4], Label2[5], 2);
    JoinLabelsInShape2(*this, shpRPT1, Label2[6], Label2[7], 2);
}

// Used for the coefficient questions. The frame ends at 1928 + 8055 = 9983, which leaves room for
// the answer box at 10208.
void frmBETut7::centreInFrame()
{
    JoinLabelsInShape3(*this, Shape1, Label2[0], Label2[1], Label2[2], 2);
    JoinLabelsInShape3(*this, Shape1, Label2[3], Label2[4], Label2[5], 2);
    JoinLabelsInShape2(*this, Shape1, Label2[6], Label2[7], 2);
}

void frmBETut7::blink(Shape& box)
{
    // The target is set before the timer runs, so every tick has one.
    FlashShape = &box;
    FlashTick = 0;
    TimerFlashBox.setEnabled(true);
}

void frmBETut7::colourRow(Shape& box, Colour colour)
{
    box.setFillColor(colour);
    box.setBorderColor(colour);
}

void frmBETut7::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label4.setVisible(true);
        chemtext::DrawIon(*this, ReactantMg, shpMgR[0]);
        break;
    case 1:
        chemtext::DrawIon(*this, ReactantO, shpOR[0]);
        chemtext::DrawIon(*this, ReactantO, shpOR[1]);
        showAll(Label5);
        for (int i = 0; i < 2; ++i)
            showPlus(Line1[i], Line2[i]);
        break;
    case 2:
        chemtext::DrawIon(*this, ProductMg, shpMgP[0]);
        chemtext::DrawIon(*this, ProductO, shpOP[0]);
        Label6.setVisible(true);
        for (int i = 0; i < 2; ++i)
            showArrow(Line3[i], Line4[i], Line5[i]);
        break;
    case kFirstCell:
        showAll(Label1);
        shpRPT1.setVisible(true);
        shpRPT2.setVisible(true);
        Label2[0].setCaption(QStringLiteral("Now fill in the numbers in the table . . ."));
        FitLabelInShape(*this, shpRPT1, Label2[0], 2);
        Label2[0].setVisible(true);
        showAll(lblRPTSymbol);
        openCell(0, "1", {"There is", "one", "magnesium atom", "on the", "left hand side."});
        break;
    case 4:
        openCell(1, "2", {"There are", "two", "oxygen atoms", "on the", "left hand side."});
        break;
    case 5:
        openCell(2, "1", {"There is", "one", "magnesium atom", "on the", "right hand side."});
        break;
    case 6:
        // A row is coloured one step after its second count is filled. Here magnesium has 1 and 1,
        // so it turns green; in the next step oxygen has 2 and 1, so it turns red.
        colourRow(shpRPT1, Green);
        openCell(3, "1", {"There is", "one", "oxygen atom", "on the", "right hand side."});
        break;
    case 7:
        colourRow(shpRPT2, Red);
        Label2[0].setVisible(false);
        break;
    case kGreenRow:
        // Label 0 still holds the instruction from kFirstCell and must get its opening word back;
        // the other labels still have their constructor text.
        Label2[0].setCaption(QStringLiteral("The "));
        Label2[3].setCaption(QString());
        centreOnTable();
        showAll(span(Label2, 0, 5));
        blink(shpRPT1);
        break;
    case kRedRow:
        // The student may move on while the box is in the hidden half of its blink, and the timer
        // is about to be pointed at the other box, so this one is shown again here.
        shpRPT1.setVisible(true);
        // Only the words that differ from the green sentence are replaced; "The " and "box shows
        // that the" stay.
        Label2[1].setCaption(QStringLiteral("red "));
        Label2[1].setForeColor(Red);
        Label2[4].setCaption(QStringLiteral("oxygen "));
        Label2[5].setCaption(QStringLiteral("atoms are NOT balanced. "));
        centreOnTable();
        blink(shpRPT2);
        break;
    case kBeforeMgO:
        shpRPT2.setVisible(true);
        setLines({QStringLiteral("What number do we need to place"), QString(), QString(),
                  QStringLiteral("in front of "), QStringLiteral("MgO "), QStringLiteral("to balance the"),
                  QStringLiteral("oxygen "), QStringLiteral("atoms?")});
        centreInFrame();
        showAll(Label2);
        AskNumber(*this);
        break;
    case 11:
        HideNumberAnswer(*this);
        // The labels are still visible from the question, so the empty captions are what removes
        // its remaining words.
        setLines({QStringLiteral("Now fill in the numbers"), QString(), QString(),
                  QStringLiteral("which have changed."), QString(), QString(), QString(), QString()});
        centreOnTable();
        openCell(2, "2", {"There are now", "two", "magnesium atoms", "on the", "right hand side."});
        break;
    case 12:
        // The 2 before MgO has upset magnesium, now 1 against 2, while oxygen becomes 2 against 2
        // and turns green in the next step.
        colourRow(shpRPT1, Red);
        openCell(3, "2", {"There are now", "two", "oxygen atoms", "on the", "right hand side."});
        break;
    case 13:
        colourRow(shpRPT2, Green);
        showAll(Label2, false);
        break;
    case kBeforeMg:
        setLines({QStringLiteral("What number do we need to place"), QString(), QString(),
                  QStringLiteral("in front of "), QStringLiteral("Mg "), QStringLiteral("to balance the"),
                  QStringLiteral("magnesium "), QStringLiteral("atoms?")});
        // Magnesium is magenta wherever the page names it.
        Label2[6].setForeColor(Magenta);
        centreInFrame();
        showAll(Label2);
        AskNumber(*this);
        break;
    case kLastCell:
        HideNumberAnswer(*this);
        setLines({QStringLiteral("Now fill in the number"), QString(), QString(), QStringLiteral("which has changed."),
                  QString(), QString(), QString(), QString()});
        centreOnTable();
        openCell(0, "2", {"There are now", "two", "magnesium atoms", "on the", "left hand side."});
        break;
    case 16:
        colourRow(shpRPT1, Green);
        showAll(Label2, false);
        break;
    case kCongratulations:
        setLines({QStringLiteral("Congratulations !!"), QString(), QString(), QStringLiteral("The equation is now"),
                  QString(), QString(), QStringLiteral("balanced "), QStringLiteral("!!")});
        Label2[6].setForeColor(Red);
        centreOnTable();
        // Label 0 is left hidden, because Timer1 has its caption painted in colours instead. It
        // must have its words and place before the timer starts.
        showAll(span(Label2, 1, 7));
        Timer1.setEnabled(true);
        break;
    case 18:
        Timer1.setEnabled(false);
        cmdGoFast_Click();
        break;
    }
}

void frmBETut7::cmdSubmit_Click()
{
    // Submitting counts only while one of the two coefficient questions is open; at other steps it
    // does nothing.
    if (StepCount != kBeforeMgO && StepCount != kBeforeMg)
        return;
    // The text is compared as a string, so "02" is treated as a wrong answer.
    if (txtNumberGuess.Text() == QStringLiteral("2")) {
        PraiseNumberAnswer(*this);
        // A second MgO changes both product counts, so both rows go back to grey and cells 2 and 3
        // are emptied for steps 11 and 12 to ask again.
        if (StepCount == kBeforeMgO) {
            chemtext::DrawIon(*this, ProductMg, shpMgP[1]);
            chemtext::DrawIon(*this, ProductO, shpOP[1]);
            Label7.setVisible(true);
            colourRow(shpRPT1, kRowGrey);
            colourRow(shpRPT2, kRowGrey);
            lblRPTnumber[2].setCaption(QString());
            lblRPTnumber[3].setCaption(QString());
        } else {
            // Only the magnesium reactant count changes here, so the oxygen row keeps its green
            // and its numbers.
            chemtext::DrawIon(*this, ReactantMg, shpMgR[1]);
            Label8.setVisible(true);
            colourRow(shpRPT1, kRowGrey);
            lblRPTnumber[0].setCaption(QString());
        }
        return;
    }
    AnswerAgain(txtNumberGuess);
    // The clue opens on the side opposite the coefficient being asked for, so the formula in
    // question stays in view.
    if (StepCount == kBeforeMgO)
        ShowHelpBoxOver(QString(), QStringLiteral("There is only one"), QStringLiteral("oxygen on the"),
                        QStringLiteral("right hand side,"), QString(), QStringLiteral("there needs to be"),
                        QStringLiteral("two oxygens."), QString(), ShapeClueBox3, 24);
    else
        ShowHelpBoxOver(QString(), QStringLiteral("There is only one"), QStringLiteral("magnesium on the"),
                        QStringLiteral("left hand side,"), QString(), QStringLiteral("there needs to be"),
                        QStringLiteral("two magnesiums."), QString(), ShapeClueBox2, 24);
}

void frmBETut7::TimerFlashBox_Timer()
{
    // FlashShape is null until blink has named a box.
    if (!FlashShape)
        return;
    // The tick is read before it is advanced, so a blink starts from 0. The last step shows the
    // box before stopping the timer, so a finished blink never leaves it hidden.
    switch (balancing::RowBoxBlink(FlashTick)) {
    case balancing::BlinkStep::Nothing:
        break;
    case balancing::BlinkStep::Hide:
        FlashShape->setVisible(false);
        break;
    case balancing::BlinkStep::Show:
        FlashShape->setVisible(true);
        break;
    case balancing::BlinkStep::ShowAndStop:
        FlashShape->setVisible(true);
        TimerFlashBox.setEnabled(false);
        break;
    }
    ++FlashTick;
}

void frmBETut7::Timer1_Timer() { PaintRainbowCaption(*this, Label2[0]); }
